#pragma once

#include <cstdint>

class Window;

// The profile file beside the executable: its name with the last three characters replaced by
// "ini" when it ends in a dot and three characters (tool.exe -> tool.ini), otherwise with ".ini"
// appended (fontrel -> fontrel.ini).
class ProfileFile {
public:
  ProfileFile();                          // from the running executable's path
  explicit ProfileFile(const char *exePath); // from a given executable path (tests)

  const char *Path() const { return path_; }
  void ReadString(const char *section, const char *key, char *buffer, int size) const;
  int32_t ReadInt(const char *section, const char *key) const;
  void WriteInt(const char *section, const char *key, int32_t value) const;

  // Placement of a top-level window: restored during its initialisation when Left > 0, Top > 0,
  // Left < Right and Top < Bottom; saved during its destroy handling, whatever it is.
  void RestorePlacement(Window &window, const char *section) const;
  void SavePlacement(const Window &window, const char *section) const;

private:
  char path_[512] = {};
};

// The global instance, formed before the application object.
extern ProfileFile theProfileFile;
