#pragma once

#include <string_view>

// Whether a file's name ends with end (".png", ".ino"), as commands tell kinds of files apart.
inline bool NameEndsWith(std::string_view name, std::string_view end) {
  return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}
