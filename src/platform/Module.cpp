// The running executable, as the module functions report it.

#include "platform/Win32.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {
const char kOwnModule = 0; // its address stands for the executable's module handle
}

HMODULE GetModuleHandleA(const char *moduleName) {
  if (moduleName != nullptr) {
    return nullptr; // no other modules are loaded by name
  }
  return const_cast<char *>(&kOwnModule);
}

DWORD GetModuleFileNameA(HMODULE module, char *fileName, DWORD size) {
  if (fileName == nullptr || size == 0) {
    return 0;
  }
  fileName[0] = '\0';
  if (module != nullptr && module != GetModuleHandleA(nullptr)) {
    return 0;
  }
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) {
    return 0;
  }
  const DWORD copied = std::min<DWORD>(static_cast<DWORD>(length), size - 1);
  std::memcpy(fileName, path.data(), copied);
  fileName[copied] = '\0';
  return copied;
}
