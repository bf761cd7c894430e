#pragma once

#include "platform/Win32.h"
#include "settings/IniFile.h"

#include <cstdint>
#include <vector>

class Window;

// The profile file: named after the executable, its name with the last three characters replaced
// by "ini" when it ends in a dot and three characters (tool.exe -> tool.ini), otherwise with ".ini"
// appended (fontrel -> fontrel.ini). It lies beside the executable, or for an installed copy in
// the user's configuration folder (see ProfileLocation.h), created on the first write. A profile
// path that would not fit in 511 characters, or an executable path that cannot be obtained, leaves
// the path empty: nothing is read (every value reads as 0) and nothing is written.
class ProfileFile {
public:
  // From the running executable's path, formed on first use. The constructor does nothing at run
  // time, so the global is ready before any static initialiser of any file can use it.
  constexpr ProfileFile() = default;
  // Beside the executable at a given path (tests).
  explicit ProfileFile(const char *exePath);

  const char *Path() const;
  void ReadString(const char *section, const char *key, char *buffer, int size) const;
  int32_t ReadInt(const char *section, const char *key) const;
  void WriteInt(const char *section, const char *key, int32_t value) const;
  void WriteString(const char *section, const char *key, const char *text) const;

  // Placement of a top-level window: restored during its initialisation when Left > 0, Top > 0,
  // Left < Right and Top < Bottom, moved onto the primary screen (MovedInto its work area) when
  // it meets no screen; saved during its destroy handling, whatever it is.
  void RestorePlacement(Window &window, const char *section) const;
  void SavePlacement(const Window &window, const char *section) const;

private:
  // The values in one change of the file.
  void WriteStrings(const char *section, const std::vector<ini::Entry> &entries) const;

  mutable bool formed_ = false;
  mutable char path_[512] = {};
  mutable char folder_[512] = {}; // to create before writing; empty beside the executable
};

// rect moved into area, as little as brings all of it in: its size is kept where it fits, cut to
// the area's where not.
RECT MovedInto(const RECT &rect, const RECT &area);

// The global instance, usable before the application object and from any static initialiser.
extern ProfileFile theProfileFile;
