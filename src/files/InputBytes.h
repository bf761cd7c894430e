#pragma once

#include "files/StdioFile.h"

#include <cstddef>
#include <string>
#include <string_view>

// One input read whole into memory, once: a file by name, or standard input for "-". Readers then
// take the bytes, so that an input may be a pipe and no reader has to seek back and read again.
struct InputBytes {
  std::string bytes;
  std::string error; // why the input could not be read; empty when it was

  bool Read() const { return error.empty(); }
};

// Limits far above real inputs (the largest BDF fonts are a few tens of MB), so that /dev/zero or
// a pipe that never ends stops with a message in bounded time and memory.
inline constexpr std::size_t kFontInputLimit = std::size_t{512} << 20;
inline constexpr std::size_t kTextInputLimit = std::size_t{64} << 20;

// Reads all of path ("-" for standard input), at most limit bytes; a folder or a longer input is
// refused with the reason.
InputBytes ReadInputBytes(const std::string &path, std::size_t limit);

// A read-only stream over bytes that stay alive and unchanged while it is open, for the readers
// that take a stream.
StdioFile OpenMemoryStream(std::string_view bytes);
