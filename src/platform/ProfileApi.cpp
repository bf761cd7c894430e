// The profile functions on the INI engine.

#include "platform/IniFile.h"
#include "platform/Win32.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

DWORD GetPrivateProfileStringA(const char *section, const char *key, const char *defaultValue,
                               char *returned, DWORD size, const char *fileName) {
  if (returned == nullptr || size == 0) {
    return 0;
  }
  std::string_view text = defaultValue != nullptr ? defaultValue : "";
  std::optional<std::string> content;
  // With a null section, key or file name no file is read, and the default text is returned.
  if (section != nullptr && key != nullptr && fileName != nullptr) {
    content = ini::ReadFileText(fileName);
  }
  if (content) {
    if (const auto value = ini::FindValue(*content, section, key)) {
      text = *value;
    }
  }
  // size is at least 1 here, so the subtraction cannot wrap, and one byte stays free for the
  // terminator: "hello" with size 4 copies "hel" and returns 3.
  const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(returned, text.data(), copied);
  returned[copied] = '\0';
  return static_cast<DWORD>(copied);
}

BOOL WritePrivateProfileStringA(const char *section, const char *key, const char *value,
                                const char *fileName) {
  // A null value is refused like the other nulls, so this call cannot be used to delete a key.
  if (section == nullptr || key == nullptr || value == nullptr || fileName == nullptr) {
    return FALSE;
  }
  return ini::WriteValues(fileName, section, {{key, value}}) ? TRUE : FALSE;
}
