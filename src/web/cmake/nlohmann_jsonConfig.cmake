# Debian's nlohmann-json is headers only; see CLI11Config.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
fontrel_host_headers(nlohmann_json::nlohmann_json nlohmann)
