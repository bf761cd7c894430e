#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// One input read whole into memory, once: a file by name, or standard input for "-". Readers then
// take the bytes, so that an input may be a pipe and no reader has to seek back and read again.
struct InputBytes {
  std::unique_ptr<char[]> data; // not zeroed first: a font is read at a few instructions a byte
  std::size_t size = 0;
  std::string error; // why the input could not be read; empty when it was

  bool Read() const { return error.empty(); }
  std::string_view Bytes() const { return {data.get(), size}; }
};

// Limits far above real inputs (the largest BDF fonts are a few tens of MB), so that /dev/zero or
// a pipe that never ends stops with a message in bounded time and memory.
inline constexpr std::size_t kFontInputLimit = std::size_t{512} << 20;
inline constexpr std::size_t kTextInputLimit = std::size_t{64} << 20;

// Reads all of path ("-" for standard input), at most limit bytes; a folder or a longer input is
// refused with the reason.
InputBytes ReadInputBytes(const std::string &path, std::size_t limit);
