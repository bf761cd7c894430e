#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
  TempFolder();
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;
  ~TempFolder();

  const std::string &Path() const { return path_; }
  std::string operator/(const std::string &name) const { return path_ + "/" + name; }
  // The names in the folder, sorted, hidden ones included.
  std::vector<std::string> Names() const;

private:
  std::string path_;
};

// The bytes of a file, or "" with *exists false when it cannot be read.
std::string ReadFileBytes(const std::string &path, bool *exists = nullptr);
void WriteFileBytes(const std::string &path, const std::string &bytes);
