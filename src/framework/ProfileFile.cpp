#include "framework/ProfileFile.h"

#include "framework/NumberText.h"
#include "platform/Win32.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstring>
#include <string_view>

ProfileFile theProfileFile;

namespace {

constexpr std::size_t kPathSize = 512;
constexpr std::size_t kNumberSize = 128;

// True when the file name (after the last "/") ends in a dot and three characters, with at least
// one character before the dot: tool.exe has an extension, fontrel and .exe have none.
bool HasThreeLetterExtension(std::string_view exePath) {
  const std::string_view name = exePath.substr(exePath.rfind('/') + 1);
  return name.size() >= 5 && name[name.size() - 4] == '.';
}

// Writes the profile path of exePath into path, or the empty text when it would not fit.
void FormProfilePath(std::string_view exePath, char (&path)[kPathSize]) {
  path[0] = '\0';
  if (exePath.empty()) {
    return;
  }
  const bool replace = HasThreeLetterExtension(exePath);
  const std::string_view stem = replace ? exePath.substr(0, exePath.size() - 3) : exePath;
  const char *suffix = replace ? "ini" : ".ini";
  if (stem.size() + std::strlen(suffix) >= kPathSize) {
    return;
  }
  std::snprintf(path, kPathSize, "%.*s%s", static_cast<int>(stem.size()), stem.data(), suffix);
}

} // namespace

ProfileFile::ProfileFile(const char *exePath) : formed_(true) {
  FormProfilePath(exePath != nullptr ? std::string_view(exePath, strnlen(exePath, kPathSize))
                                     : std::string_view(),
                  path_);
}

const char *ProfileFile::Path() const {
  if (!formed_) {
    formed_ = true;
    char exePath[kPathSize];
    const DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), exePath, kPathSize);
    // A path of 511 characters may have been cut: treated like one that does not fit.
    if (length > 0 && length < kPathSize - 1) {
      FormProfilePath(std::string_view(exePath, length), path_);
    }
  }
  return path_;
}

void ProfileFile::ReadString(const char *section, const char *key, char *buffer, int size) const {
  if (buffer == nullptr || size <= 0) {
    return;
  }
  buffer[0] = '\0';
  if (Path()[0] != '\0') {
    GetPrivateProfileStringA(section, key, "", buffer, static_cast<DWORD>(size), Path());
  }
}

int32_t ProfileFile::ReadInt(const char *section, const char *key) const {
  char text[kNumberSize];
  ReadString(section, key, text, sizeof text);
  return ParseAtoi(text);
}

void ProfileFile::WriteInt(const char *section, const char *key, int32_t value) const {
  if (Path()[0] == '\0') {
    return;
  }
  char text[kNumberSize];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  // A profile that cannot be written is no reason to bother the user: the next start simply
  // finds the old values.
  WritePrivateProfileStringA(section, key, text, Path());
}

void ProfileFile::RestorePlacement(Window &window, const char *section) const {
  const int32_t left = ReadInt(section, "Left");
  const int32_t top = ReadInt(section, "Top");
  const int32_t right = ReadInt(section, "Right");
  const int32_t bottom = ReadInt(section, "Bottom");
  // Strict bounds: a Left or Top of 0 or below, or an empty rectangle, keeps the position the
  // platform gave.
  if (left > 0 && top > 0 && left < right && top < bottom) {
    window.MoveWindow(left, top, right - left, bottom - top, TRUE);
  }
}

void ProfileFile::SavePlacement(const Window &window, const char *section) const {
  RECT rect;
  window.GetWindowRect(&rect);
  WriteInt(section, "Left", rect.left);
  WriteInt(section, "Top", rect.top);
  WriteInt(section, "Right", rect.right);
  WriteInt(section, "Bottom", rect.bottom);
}
