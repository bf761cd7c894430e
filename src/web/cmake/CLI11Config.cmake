# Debian's CLI11 is headers only. The web build takes them from a folder of their own: the host's
# /usr/include would put the host's C library before emscripten's.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
fontrel_host_headers(CLI11::CLI11 CLI)
