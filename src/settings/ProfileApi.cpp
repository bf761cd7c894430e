// The profile functions on the INI engine.

#include "settings/ProfileApi.h"
#include "settings/IniFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

// Looks the value up in the file's text and copies it, cut to fit. A null section, key or file
// name skips the file and gives the default.
uint32_t GetPrivateProfileStringA(const char *section, const char *key, const char *defaultValue,
                                  char *returned, uint32_t size, const char *fileName) {
  if (returned == nullptr || size == 0) {
    return 0;
  }
  // A null default counts as empty text, so the caller still gets a terminated string and 0.
  std::string_view text = defaultValue != nullptr ? defaultValue : "";
  std::optional<std::string> content;
  if (section != nullptr && key != nullptr && fileName != nullptr) {
    content = ini::ReadFileText(fileName);
  }
  if (content) {
    if (const auto value = ini::FindValue(*content, section, key)) {
      text = *value;
    }
  }
  // Size is at least 1 here, so size - 1 cannot wrap. With size 4, "hello" becomes "hel" and 3 is
  // returned.
  const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(returned, text.data(), copied);
  returned[copied] = '\0';
  return static_cast<uint32_t>(copied);
}

int WritePrivateProfileStringA(const char *section, const char *key, const char *value,
                               const char *fileName) {
  // A null key or value is refused and the file left alone; nothing is deleted that way.
  if (section == nullptr || key == nullptr || value == nullptr || fileName == nullptr) {
    return 0;
  }
  return ini::WriteValues(fileName, section, {{key, value}}) ? 1 : 0;
}
