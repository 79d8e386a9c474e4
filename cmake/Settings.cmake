# The values that name the maker and the developer are fixed when the guide is built. The names default to
# neutral words that read well as they stand (the guide's own title, a credit line); the addresses and the
# number to reserved example domains and a number that is plainly not real.
set(GUIDE_MAKER_NAME "راهنمای زیارت نجف اشرف" CACHE STRING "The maker organisation's name, one line of Persian")
set(GUIDE_MAKER_SHORT_NAME "راهنما" CACHE STRING "The maker's short name, after its e-mail caption")
set(GUIDE_MAKER_HOST "guide.example.org" CACHE STRING "The host of the maker's website; the link opens https://HOST/new/")
set(GUIDE_MAKER_WEB_TEXT "example.org" CACHE STRING "The web address as the feedback panel shows it")
set(GUIDE_MAKER_EMAIL "feedback@example.org" CACHE STRING "The maker's e-mail address")
set(GUIDE_MAKER_SMS "300000000000" CACHE STRING "The maker's SMS number, digits only")
set(GUIDE_COMPANY_NAME "گروه سازندهٔ راهنما" CACHE STRING "The developer company's name")
set(GUIDE_DEVELOPER_EMAIL "developer@example.net" CACHE STRING "The developer's e-mail address")
set(GUIDE_PROGRAMMER_NAME "برنامه‌نویس راهنما" CACHE STRING "The programmer's name on the credit button")

# A host must be a plain host name, so that nothing else can ride into the address the link opens.
if(NOT GUIDE_MAKER_HOST MATCHES "^[a-z0-9]([a-z0-9-]*[a-z0-9])?(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)+$")
  message(FATAL_ERROR "GUIDE_MAKER_HOST must be a plain host name such as guide.example.org, not \"${GUIDE_MAKER_HOST}\"")
endif()
if(NOT GUIDE_MAKER_SMS MATCHES "^[0-9]+$")
  message(FATAL_ERROR "GUIDE_MAKER_SMS must be digits only, not \"${GUIDE_MAKER_SMS}\"")
endif()
foreach(setting GUIDE_MAKER_EMAIL GUIDE_DEVELOPER_EMAIL)
  if(NOT ${setting} MATCHES "^[a-z0-9._-]+@[a-z0-9.-]+$")
    message(FATAL_ERROR "${setting} must be a plain lower-case e-mail address, not \"${${setting}}\"")
  endif()
endforeach()
# The names are text in the guide's markup.
include("${CMAKE_CURRENT_LIST_DIR}/SettingText.cmake")
foreach(setting GUIDE_MAKER_NAME GUIDE_MAKER_SHORT_NAME GUIDE_MAKER_WEB_TEXT GUIDE_COMPANY_NAME GUIDE_PROGRAMMER_NAME)
  guide_setting_text_problem("${${setting}}" problem)
  if(problem)
    message(FATAL_ERROR "${setting} ${problem}: \"${${setting}}\"")
  endif()
endforeach()

# The application's id is the maker's host read backwards (guide.example.org gives org.example.guide): the
# desktop entry's name, the window's class and the AppStream id, so that docks match the window to its entry.
string(REPLACE "." ";" host_parts "${GUIDE_MAKER_HOST}")
list(REVERSE host_parts)
string(REPLACE ";" "." GUIDE_APP_ID "${host_parts}")

configure_file("${PROJECT_SOURCE_DIR}/src/content/build_settings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/content/build_settings.hpp" @ONLY)
