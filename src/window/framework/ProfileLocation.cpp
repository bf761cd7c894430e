/*
 * Decides where the profile file lies. CurrentSurroundings gathers the facts from the environment
 * and the file system, and LocateProfile works out the folder and path from those facts and the
 * executable's path alone, so the choice can be tried with made-up surroundings. A copy counted as
 * installed is sent to the configuration folder; otherwise the file stays beside the executable.
 */
#include "window/framework/ProfileLocation.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::string_view kConfigSubfolder = "fontrel";

// True when the file name ends in a dot and three characters, with at least one character before
// the dot: tool.exe has an extension, fontrel and .exe have none.
bool HasThreeLetterExtension(std::string_view name) {
  // Five is one character, the dot and three more; the test also keeps size() - 4 from wrapping
  // around on a short name.
  return name.size() >= 5 && name[name.size() - 4] == '.';
}

std::string_view FolderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  // A file in the root, /tool, gives an empty folder as a bare name does; CurrentSurroundings then
  // reports it not writable, and LocateProfile takes it as installed.
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string ConfigHome(const ProfileSurroundings &surroundings) {
  if (!surroundings.xdgConfigHome.empty() && surroundings.xdgConfigHome.front() == '/') {
    return surroundings.xdgConfigHome;
  }
  return surroundings.home.empty() ? std::string() : surroundings.home + "/.config";
}

std::string HomeFolder() {
  if (const char *home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return home;
  }
  const passwd *user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

} // namespace

std::string ProfileFileName(std::string_view exeName) {
  return HasThreeLetterExtension(exeName)
             ? std::string(exeName.substr(0, exeName.size() - 3)) + "ini"
             : std::string(exeName) + ".ini";
}

ProfileLocation LocateProfile(std::string_view exePath, const ProfileSurroundings &surroundings) {
  const std::string_view exeFolder = FolderOf(exePath);
  const std::string fileName = ProfileFileName(NameOf(exePath));
  const bool installed = !surroundings.exeFolderWritable ||
                         (!surroundings.installBinDir.empty() &&
                          exeFolder == std::string_view(surroundings.installBinDir));
  if (!installed) {
    // The prefix keeps its final slash: /opt/t/tool.exe gives /opt/t/ and tool.ini.
    return {"", std::string(exePath.substr(0, exePath.size() - NameOf(exePath).size())) + fileName};
  }
  const std::string configHome = ConfigHome(surroundings);
  if (configHome.empty()) {
    return {};
  }
  std::string folder = configHome + "/" + std::string(kConfigSubfolder);
  std::string path = folder + "/" + fileName;
  return {std::move(folder), std::move(path)};
}

ProfileSurroundings CurrentSurroundings(std::string_view exePath) {
  ProfileSurroundings surroundings;
  const std::string exeFolder(FolderOf(exePath));
  surroundings.exeFolderWritable = !exeFolder.empty() && access(exeFolder.c_str(), W_OK) == 0;
#ifdef FONTREL_INSTALL_BINDIR
  surroundings.installBinDir = FONTREL_INSTALL_BINDIR;
#endif
  if (const char *xdg = std::getenv("XDG_CONFIG_HOME")) {
    surroundings.xdgConfigHome = xdg;
  }
  surroundings.home = HomeFolder();
  return surroundings;
}
