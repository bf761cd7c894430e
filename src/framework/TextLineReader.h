#pragma once

#include <cstdio>
#include <string_view>

// Reads a stream the way fgets reads a file opened in Windows text mode ("rt") into a 512-byte
// buffer: carriage return + line feed reads as one line feed, and each read returns at most 511
// characters, so a longer line arrives in pieces, each a line of its own. Memory stays bounded
// whatever the input (no whole-line or whole-file buffering).
class TextLineReader {
public:
  static constexpr std::size_t kMaxPiece = 511;

  explicit TextLineReader(std::FILE *stream);
  TextLineReader(const TextLineReader &) = delete;
  TextLineReader &operator=(const TextLineReader &) = delete;

  // The next piece as fgets would store it: its characters, with the line feed if one ended it,
  // cut at the first zero character as the C string functions would see it. Returns false at the
  // end of the stream or on a read error (then Failed() tells which). The view stays valid until
  // the next call.
  bool ReadLine(std::string_view &line);

  // The same piece without its final line feed, as the readers that strip it use it.
  bool ReadLineWithoutFeed(std::string_view &line);

  // True when reading stopped because of a read error rather than the end of the stream.
  bool Failed() const;

private:
  // (the implementation's own buffer and positions)
};
