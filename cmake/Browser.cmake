# The browser build: the same rooms, their libraries built for the browser into the cache that
# tools/web/build-deps.sh fills (GUIDE_WEB_PREFIX), and the browser host instead of the window.
if(NOT GUIDE_WEB_PREFIX)
  message(FATAL_ERROR "GUIDE_WEB_PREFIX must name the browser libraries' cache; tools/web.sh build sets it")
endif()
# The same imported targets as the native build's, over the static libraries of the cache, in link order.
set(web_lib "${GUIDE_WEB_PREFIX}/lib")
set(web_include "${GUIDE_WEB_PREFIX}/include")
function(guide_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;NEEDS" ${ARGN})
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  list(TRANSFORM arg_INCLUDES PREPEND "${web_include}")
  list(TRANSFORM arg_LIBS PREPEND "${web_lib}/")
  list(TRANSFORM arg_NEEDS PREPEND "PkgConfig::")
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBS};${arg_NEEDS}")
endfunction()
guide_web_library(ZLIB INCLUDES "/" LIBS libz.a)
guide_web_library(PNG INCLUDES "/libpng16" LIBS libpng16.a NEEDS ZLIB)
guide_web_library(FREETYPE INCLUDES "/freetype2" LIBS libfreetype.a)
guide_web_library(PIXMAN INCLUDES "/pixman-1" LIBS libpixman-1.a)
guide_web_library(CAIRO INCLUDES "/cairo" LIBS libcairo.a NEEDS PIXMAN PNG FREETYPE)
guide_web_library(HARFBUZZ INCLUDES "/harfbuzz" LIBS libharfbuzz.a NEEDS FREETYPE)
guide_web_library(ICU INCLUDES "/" LIBS libicuuc.a)
guide_web_library(PUGIXML INCLUDES "/" LIBS libpugixml.a)
guide_web_library(WEBP INCLUDES "/" LIBS libwebpdecoder.a)

# The engine's own exceptions: no call needs a round trip through the page's script to be caught.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A phone fetches the program over a mobile network before anything moves: its own code is optimised across
# files at the link. -Oz would save only about 1% of the compressed program and slows the guide's start.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options($<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-flto> $<$<CONFIG:Release>:-O2>)

include(cmake/Embed.cmake)
include(cmake/Settings.cmake)
add_subdirectory(src)
