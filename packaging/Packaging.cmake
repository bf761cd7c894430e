# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh makes a release build
# and runs it). The binaries are stripped, the libraries they need come from dpkg-shlibdeps, and
# the window's dialog font is named, as no library points to it.

# Debian's places for the licence and the history of a native package.
set(FONTREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/fontrel)
set(FONTREL_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${FONTREL_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9 -n -c '${CMAKE_CURRENT_LIST_DIR}/changelog' > '${FONTREL_CHANGELOG}'"
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${FONTREL_CHANGELOG})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${FONTREL_CHANGELOG} DESTINATION ${FONTREL_DOC_DIR})

# The C library for the chip, as an Arduino library a user copies into a sketch folder or a
# project: without the host's build file and the repository's hidden settings.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/firmware/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fontrel/firmware
        OPTIONAL PATTERN CMakeLists.txt EXCLUDE PATTERN ".*" EXCLUDE)

# The same library as a ZIP for the Arduino IDE, PlatformIO and ESP-IDF, beside the sources.
include(${CMAKE_CURRENT_LIST_DIR}/library/LibraryZip.cmake)

# The browser's page and its JavaScript module, when scripts/web.sh has built them (scripts/package.sh
# does): a user opens the page from there or copies it anywhere.
if(FONTREL_WEB_DIR)
  install(FILES ${FONTREL_WEB_DIR}/fontrel.html ${FONTREL_WEB_DIR}/fontrel.mjs
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fontrel/web)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fontrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fontrel developers <developers@fontrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese bitmap fonts for small monochrome displays")
# CPack puts the summary first and indents these lines; an empty line parts two paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fontrel turns 12-dot Japanese BDF fonts, such as the Shinonome fonts, into
data for firmware that drives 128x64 OLED panels with page-addressed
controllers: a C header of the half-width glyphs, a binary of the full-width
glyphs in Shift_JIS order and a Unicode to Shift_JIS table, every glyph in
the column bytes the controllers take directly.

The package holds the window fontrel, which shows any glyph magnified as the
display gets it, the command-line tool fontrel-cli for firmware builds, the
C library that draws the glyphs on the microcontroller, as sources and as a
ZIP for the Arduino IDE, PlatformIO and ESP-IDF, and the same tool as one web
page that runs offline in any browser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# What the README's way from Debian's Shinonome fonts to a glyph needs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-shinonome, pcf2bdf")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
