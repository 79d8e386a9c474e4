# Install rules and the Debian package: the program, its desktop entry, icons, AppStream metadata, man page
# and copyright. `cpack -G DEB` in a build folder makes guide_VERSION_ARCH.deb.
include(GNUInstallDirs)

# The release date (GUIDE_RELEASE_DATE, beside the version) in the forms the changelog, the man page, the
# AppStream metadata and the copyright want; the C locale keeps the names English.
function(guide_release_date format out)
  execute_process(COMMAND env LC_ALL=C date -u -d "${GUIDE_RELEASE_DATE} 12:00:00" "+${format}"
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
guide_release_date("%a, %d %b %Y %H:%M:%S +0000" GUIDE_RELEASE_CHANGELOG_DATE)
guide_release_date("%B %Y" GUIDE_RELEASE_MONTH)
guide_release_date("%Y" GUIDE_RELEASE_YEAR)

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(staged "${PROJECT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${staged}")
configure_file("${packaging}/guide.desktop.in" "${staged}/${GUIDE_APP_ID}.desktop" @ONLY)
configure_file("${packaging}/guide.metainfo.xml.in" "${staged}/${GUIDE_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/guide.1.in" "${staged}/guide.1" @ONLY)
configure_file("${packaging}/copyright.in" "${staged}/copyright.head" @ONLY)
configure_file("${packaging}/changelog.in" "${staged}/changelog" @ONLY)

# Man pages and changelogs go in compressed, without a time stamp, so that builds repeat.
find_program(GZIP gzip REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
get_property(embedded_fonts GLOBAL PROPERTY GUIDE_EMBEDDED_FONTS)
set(icon_sizes 16 24 32 48 64 128 256 512)
set(packaging_outputs "${staged}/guide.1.gz" "${staged}/changelog.gz" "${staged}/copyright")
add_custom_command(OUTPUT "${staged}/guide.1.gz"
  COMMAND sh -c "${GZIP} -9nc guide.1 > guide.1.gz" WORKING_DIRECTORY "${staged}"
  DEPENDS "${staged}/guide.1" VERBATIM)
add_custom_command(OUTPUT "${staged}/changelog.gz"
  COMMAND sh -c "${GZIP} -9nc changelog > changelog.gz" WORKING_DIRECTORY "${staged}"
  DEPENDS "${staged}/changelog" VERBATIM)
add_custom_command(OUTPUT "${staged}/copyright"
  COMMAND "${packaging}/make_copyright.sh" "${staged}/copyright.head" "${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt"
          "${staged}/copyright" ${embedded_fonts}
  DEPENDS "${staged}/copyright.head" "${packaging}/make_copyright.sh" ${embedded_fonts} VERBATIM)
foreach(size ${icon_sizes})
  add_custom_command(OUTPUT "${staged}/icon-${size}.png"
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o "${staged}/icon-${size}.png" "${packaging}/icon.svg"
    DEPENDS "${packaging}/icon.svg" VERBATIM)
  list(APPEND packaging_outputs "${staged}/icon-${size}.png")
  install(FILES "${staged}/icon-${size}.png" RENAME "${GUIDE_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(guide_packaging_files ALL DEPENDS ${packaging_outputs})

install(TARGETS guide RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${staged}/${GUIDE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${staged}/${GUIDE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES "${packaging}/icon.svg" RENAME "${GUIDE_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps")
install(FILES "${staged}/guide.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${staged}/copyright" "${staged}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/guide")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME guide)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${GUIDE_DEVELOPER_EMAIL}")
set(CPACK_PACKAGE_VENDOR "${GUIDE_MAKER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline, touch-driven guide in Persian for pilgrims")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen guide in Persian to a holy city's shrine, its mosques, its\nscholars' tombs and its great cemetery, for touch screens and desktops.\nEverything it shows is built in: it needs no network and stores nothing.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GUIDE_COMPANY_NAME} <${GUIDE_DEVELOPER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${GUIDE_MAKER_HOST}/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's dependencies come from the shared libraries the program links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
