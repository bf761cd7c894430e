#pragma once

#include "platform/Win32.h"

#include <string>

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

// The common open/save file dialog. filter is "description|pattern|...|" ending in "||".
// A typed name without an extension gets defaultExtension. An open dialog accepts a typed name of
// a file that does not exist (the caller's fopen then fails).
class FileDialog {
public:
  FileDialog(bool openFileDialog, const char *defaultExtension, const char *fileName, DWORD flags,
             const char *filter, Window *parent);
  // The folder the dialog opens in; the current folder when empty or missing.
  void SetInitialFolder(const std::string &folder) { initialFolder_ = folder; }
  INT_PTR DoModal(); // IDOK or IDCANCEL
  std::string GetPathName() const;

private:
  bool open_;
  std::string defaultExtension_;
  std::string fileName_;
  DWORD flags_;
  std::string filter_;
  Window *parent_;
  std::string initialFolder_;
  std::string path_;
};
