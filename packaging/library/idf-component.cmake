# The library as an ESP-IDF component: CMakeLists.txt at the root of the library ZIP. Every layout's
# code is built (src/layouts/ too); a program picks one by defining FONTREL_LAYOUT.
file(GLOB_RECURSE fontrel_sources src/*.c)
idf_component_register(SRCS ${fontrel_sources} INCLUDE_DIRS src)
