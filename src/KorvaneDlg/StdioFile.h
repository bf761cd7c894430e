#pragma once

#include <cstdio>
#include <string>

// A C stdio stream that is closed exactly once: by Close, or when the owner goes out of scope.
class StdioFile {
public:
  StdioFile(const std::string &path, const char *mode) : stream_(std::fopen(path.c_str(), mode)) {}
  ~StdioFile() { Close(); }
  StdioFile(const StdioFile &) = delete;
  StdioFile &operator=(const StdioFile &) = delete;

  bool IsOpen() const { return stream_ != nullptr; }
  std::FILE *Stream() const { return stream_; }
  void Close() {
    if (stream_ != nullptr) {
      std::fclose(stream_);
      stream_ = nullptr;
    }
  }

private:
  std::FILE *stream_;
};
