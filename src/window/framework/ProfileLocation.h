#pragma once

#include <string>
#include <string_view>

// Where a copy of the tool keeps its profile file. A copy run from where it was built keeps it
// beside the executable; an installed copy (its folder not writable by the user, or the folder the
// build installs programs into) keeps it in the user's configuration folder,
// $XDG_CONFIG_HOME/fontrel/ (when that is an absolute path), else ~/.config/fontrel/.
struct ProfileSurroundings {
  bool exeFolderWritable = false;
  std::string installBinDir; // absolute, without a final "/"; empty when unknown
  std::string xdgConfigHome; // as in the environment, empty when unset
  std::string home;          // the user's home folder, empty when unknown
};

struct ProfileLocation {
  std::string folder; // the folder to create before the first write; empty beside the executable
  std::string path;   // the profile file itself
};

// The profile's file name for exeName (the executable's name without its folder): tool.exe gives
// tool.ini, fontrel gives fontrel.ini.
std::string ProfileFileName(std::string_view exeName);

// The location for the executable at exePath; an empty path when there is none (no folder of
// the executable's own, no home).
ProfileLocation LocateProfile(std::string_view exePath, const ProfileSurroundings &surroundings);

// The surroundings of the executable at exePath in this process.
ProfileSurroundings CurrentSurroundings(std::string_view exePath);
