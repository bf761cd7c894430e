# Fontrel-VERSION.zip: the chip's library as Arduino's "Add .ZIP Library", PlatformIO and the
# ESP-IDF component manager take it, in one folder named as library.properties names it. The
# folder is firmware/ without its host build file, with the component's CMakeLists.txt.
set(FONTREL_LIBRARY_ZIP ${CMAKE_BINARY_DIR}/library/Fontrel-${PROJECT_VERSION}.zip)
set(library_stage ${CMAKE_BINARY_DIR}/library/stage)
file(GLOB_RECURSE library_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/firmware
     ${PROJECT_SOURCE_DIR}/firmware/*)
list(REMOVE_ITEM library_files CMakeLists.txt)
# The repository's hidden settings (the examples' .clang-format) are no part of the library.
list(FILTER library_files EXCLUDE REGEX "(^|/)\\.")
set(library_copies)
set(library_inputs)
foreach(file ${library_files})
  list(APPEND library_copies COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/firmware/${file}
       ${library_stage}/Fontrel/${file})
  list(APPEND library_inputs ${PROJECT_SOURCE_DIR}/firmware/${file})
endforeach()
add_custom_command(
  OUTPUT ${FONTREL_LIBRARY_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${library_stage} ${FONTREL_LIBRARY_ZIP}
  ${library_copies}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/idf-component.cmake
    ${library_stage}/Fontrel/CMakeLists.txt
  # A fixed time, so that the same sources make the same archive.
  COMMAND ${CMAKE_COMMAND} -E chdir ${library_stage} ${CMAKE_COMMAND} -E tar cf
    ${FONTREL_LIBRARY_ZIP} --format=zip "--mtime=2026-01-01 00:00:00 UTC" Fontrel
  DEPENDS ${library_inputs} ${CMAKE_CURRENT_LIST_DIR}/idf-component.cmake
  COMMENT "Packing the library into Fontrel-${PROJECT_VERSION}.zip"
  VERBATIM)
add_custom_target(library_zip ALL DEPENDS ${FONTREL_LIBRARY_ZIP})
install(FILES ${FONTREL_LIBRARY_ZIP} DESTINATION ${CMAKE_INSTALL_DATADIR}/fontrel)
