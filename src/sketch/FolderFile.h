#pragma once

#include <string>
#include <vector>

// A file of a folder handed to the user whole: its path within the folder ('/' between names)
// and its bytes.
struct FolderFile {
  std::string name;
  std::string bytes;
};
using FolderFiles = std::vector<FolderFile>;
