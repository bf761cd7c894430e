#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the fuzz targets: the input as a stream, and a plain reference of the pieces
// the C runtime's fgets returns from a file in Windows text mode into a 512-byte buffer.

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

// The fuzz input as a read-only stream (the bytes are not copied and must outlive it).
inline FilePointer OpenInput(const uint8_t *data, std::size_t size) {
  return FilePointer(fmemopen(const_cast<uint8_t *>(data), size, "r"));
}

// A stream that collects what is written to it; the text is complete after Close().
class OutputCapture {
public:
  OutputCapture() : file_(open_memstream(&buffer_, &size_)) {}
  ~OutputCapture() {
    Close();
    std::free(buffer_);
  }
  OutputCapture(const OutputCapture &) = delete;
  OutputCapture &operator=(const OutputCapture &) = delete;

  std::FILE *Stream() const { return file_; }
  std::string Close() {
    if (file_ != nullptr) {
      std::fclose(file_);
      file_ = nullptr;
    }
    return std::string(buffer_, size_);
  }

private:
  char *buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE *file_;
};

// A stream into a buffer made once, for outputs of a known size: with room for one byte more, an
// output that is too long still shows.
class FixedOutput {
public:
  explicit FixedOutput(std::size_t expectedSize) : buffer_(expectedSize + 2) {}

  std::FILE *Open() {
    file_ = fmemopen(buffer_.data(), buffer_.size(), "w");
    return file_;
  }
  // What was written (the stream's last byte of room holds the terminating zero it adds).
  std::string_view Close() {
    std::fflush(file_);
    const long size = std::ftell(file_);
    std::fclose(file_);
    file_ = nullptr;
    return std::string_view(buffer_.data(), static_cast<std::size_t>(size));
  }

private:
  std::vector<char> buffer_;
  std::FILE *file_ = nullptr;
};

// The input as text mode delivers it: every carriage return directly before a line feed dropped.
inline std::string TextModeBytes(const uint8_t *data, std::size_t size) {
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') {
      continue;
    }
    text.push_back(static_cast<char>(data[i]));
  }
  return text;
}

// The pieces fgets stores, one per call: up to and including a line feed, at most 511
// characters. A piece may hold zero characters; c_str() shows what the C string functions see.
inline std::vector<std::string> FgetsPieces(const std::string &text) {
  constexpr std::size_t kMaxPiece = 511;
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = begin;
    while (end < text.size() && end - begin < kMaxPiece) {
      if (text[end++] == '\n') {
        break;
      }
    }
    pieces.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return pieces;
}

// What the readers work on: the piece up to its first zero character, without a final line feed.
inline std::string CutLine(const std::string &piece) {
  std::string line(piece.c_str());
  if (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  return line;
}

// libFuzzer reports a failed check as a crash with this text.
#define FUZZ_CHECK(condition)                                                                      \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);          \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)
