#pragma once

#include <cstdio>
#include <string>
#include <utility>

// Owns one C stdio stream and closes it exactly once: by Close, or when the owner goes.
// Close reports whether closing flushed everything, for writers that must know.
class StdioFile {
public:
  StdioFile() = default;
  explicit StdioFile(std::FILE *stream) : stream_(stream) {}
  // fopen(path, mode); an empty owner when that fails, with errno telling why.
  static StdioFile Open(const std::string &path, const char *mode) {
    return StdioFile(std::fopen(path.c_str(), mode));
  }
  StdioFile(StdioFile &&other) noexcept : stream_(std::exchange(other.stream_, nullptr)) {}
  StdioFile &operator=(StdioFile &&other) noexcept {
    if (this != &other) {
      Close();
      stream_ = std::exchange(other.stream_, nullptr);
    }
    return *this;
  }
  StdioFile(const StdioFile &) = delete;
  StdioFile &operator=(const StdioFile &) = delete;
  ~StdioFile() { Close(); }

  std::FILE *Get() const { return stream_; }
  explicit operator bool() const { return stream_ != nullptr; }

  // True when there was nothing to close or fclose succeeded.
  bool Close() {
    if (stream_ == nullptr) {
      return true;
    }
    return std::fclose(std::exchange(stream_, nullptr)) == 0;
  }

private:
  std::FILE *stream_ = nullptr;
};
