#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
  std::rewind(file.get());
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes.append(block, got);
  }
  return bytes;
}

// A stream that gives the bytes, then fails with a read error (as a disk or a network share can
// fail in the middle of a file).
inline FilePtr StreamFailingAfter(const std::string &bytes) {
  struct Source {
    std::string bytes;
    std::size_t position = 0;
  };
  cookie_io_functions_t functions{};
  functions.read = [](void *cookie, char *buffer, std::size_t size) -> ssize_t {
    Source &source = *static_cast<Source *>(cookie);
    if (source.position == source.bytes.size()) {
      errno = EIO;
      return -1;
    }
    const std::size_t count = std::min(size, source.bytes.size() - source.position);
    std::memcpy(buffer, source.bytes.data() + source.position, count);
    source.position += count;
    return static_cast<ssize_t>(count);
  };
  functions.close = [](void *cookie) {
    delete static_cast<Source *>(cookie);
    return 0;
  };
  return FilePtr(fopencookie(new Source{bytes}, "r", functions));
}

inline std::string ReadWholeFile(const std::string &path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  std::string bytes;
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
