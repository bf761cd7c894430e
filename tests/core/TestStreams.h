/*
 * Lets tests hand strings to code that reads a C stream, and get back as a string what code writes
 * to one. Temporary files stand in between, and FilePtr closes them when it goes out of scope.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A temporary file holding the bytes, open for reading from its start.
inline FilePtr StreamOf(const std::string &bytes) {
  FilePtr file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::rewind(file.get());
  return file;
}

// Everything a writer put into a temporary file.
template <typename Write> std::string BytesWrittenBy(Write write) {
  FilePtr file(std::tmpfile());
  write(file.get());
  std::string bytes;
  // C needs a repositioning call between writing and reading one stream; rewind is that, and also
  // goes back to the first byte.
  std::rewind(file.get());
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes.append(block, got);
  }
  return bytes;
}

inline std::string ReadWholeFile(const std::string &path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  std::string bytes;
  // A file that cannot be opened looks to the caller just like an empty one.
  if (!file) {
    return bytes;
  }
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes.append(block, got);
  }
  return bytes;
}

inline std::string TestFontPath(const char *name) {
  return std::string(FONTREL_TEST_FONT_DIR) + "/" + name;
}
