#include "window/framework/ProfileFile.h"

#include "platform/Win32.h"
#include "platform/Window.h"
#include "settings/IniFile.h"
#include "text/NumberText.h"
#include "window/framework/ProfileLocation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>

ProfileFile theProfileFile;

namespace {

constexpr std::size_t kPathSize = 512;
constexpr std::size_t kNumberSize = 128;

// Copies text into buffer when it fits with its terminating zero; else leaves the empty text.
void CopyIfFits(const std::string &text, char (&buffer)[kPathSize]) {
  buffer[0] = '\0';
  if (text.size() < kPathSize) {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
  }
}

// Creates folder and the folders above it that are missing, for the user alone.
void CreateFolders(const char *folder) {
  std::string path(folder);
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    ::mkdir(part.c_str(), 0700);
    if (slash == std::string::npos) {
      return;
    }
  }
}

std::string FormatInt(int32_t value) {
  char text[kNumberSize];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return text;
}

// A rectangle that meets no screen's work area, as one saved on a screen that is gone, is moved
// onto the primary screen, where the user can reach it.
RECT OnAScreen(const RECT &rect) {
  if (MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr) {
    return rect;
  }
  MONITORINFO info;
  if (!GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &info)) {
    return rect;
  }
  return MovedInto(rect, info.rcWork);
}

} // namespace

RECT MovedInto(const RECT &rect, const RECT &area) {
  const int32_t width = std::min(rect.Width(), area.Width());
  const int32_t height = std::min(rect.Height(), area.Height());
  const int32_t left = std::clamp(rect.left, area.left, area.right - width);
  const int32_t top = std::clamp(rect.top, area.top, area.bottom - height);
  return RECT{left, top, left + width, top + height};
}

ProfileFile::ProfileFile(const char *exePath) : formed_(true) {
  if (exePath == nullptr || exePath[0] == '\0') {
    return;
  }
  const std::string_view exe(exePath, strnlen(exePath, kPathSize));
  const std::size_t nameStart = exe.rfind('/') + 1;
  CopyIfFits(std::string(exe.substr(0, nameStart)) + ProfileFileName(exe.substr(nameStart)), path_);
}

const char *ProfileFile::Path() const {
  if (!formed_) {
    formed_ = true;
    char exePath[kPathSize];
    const DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), exePath, kPathSize);
    // A path of 511 characters may have been cut: treated like one that does not fit.
    if (length > 0 && length < kPathSize - 1) {
      const std::string_view exe(exePath, length);
      const ProfileLocation location = LocateProfile(exe, CurrentSurroundings(exe));
      CopyIfFits(location.path, path_);
      CopyIfFits(path_[0] != '\0' ? location.folder : std::string(), folder_);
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
  WriteStrings(section, {{key, FormatInt(value)}});
}

void ProfileFile::WriteString(const char *section, const char *key, const char *text) const {
  WriteStrings(section, {{key, text}});
}

void ProfileFile::WriteStrings(const char *section, const std::vector<ini::Entry> &entries) const {
  if (Path()[0] == '\0') {
    return;
  }
  if (folder_[0] != '\0') {
    CreateFolders(folder_);
  }
  // A profile that cannot be written is no reason to bother the user: the next start simply
  // finds the old values.
  ini::WriteValues(Path(), section, entries);
}

void ProfileFile::RestorePlacement(Window &window, const char *section) const {
  const int32_t left = ReadInt(section, "Left");
  const int32_t top = ReadInt(section, "Top");
  const int32_t right = ReadInt(section, "Right");
  const int32_t bottom = ReadInt(section, "Bottom");
  // Strict bounds: a Left or Top of 0 or below, or an empty rectangle, keeps the position the
  // platform gave.
  if (left > 0 && top > 0 && left < right && top < bottom) {
    const RECT placed = OnAScreen(RECT{left, top, right, bottom});
    window.MoveWindow(placed.left, placed.top, placed.Width(), placed.Height(), TRUE);
  }
}

void ProfileFile::SavePlacement(const Window &window, const char *section) const {
  RECT rect;
  window.GetWindowRect(&rect);
  // One change of the file for the four keys: each change is synced to the disk, which the user
  // would wait for at exit.
  const std::string left = FormatInt(rect.left);
  const std::string top = FormatInt(rect.top);
  const std::string right = FormatInt(rect.right);
  const std::string bottom = FormatInt(rect.bottom);
  WriteStrings(section, {{"Left", left}, {"Top", top}, {"Right", right}, {"Bottom", bottom}});
}
