#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

// Reads a stream the way fgets reads a file opened in Windows text mode ("rt") into a 512-byte
// buffer: carriage return + line feed reads as one line feed, and each read returns at most 511
// characters, so a longer line arrives in pieces, each a line of its own. Memory stays bounded
// whatever the input (no whole-line or whole-file buffering).
class TextLineReader {
public:
  static constexpr std::size_t kMaxPiece = 511;
  static constexpr std::size_t kBlockSize = 65536;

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
  bool FindLine();
  bool Refill();

  std::FILE *stream_;
  std::unique_ptr<char[]> buffer_; // a block, after the unread rest of the block before it
  char *next_;                     // the unread part of the current line begins here
  char *lineEnd_;                  // ... and ends here, its line feed included
  char *resume_;                   // where the line after the current one begins
  char *searched_;                 // no line feed lies between next_ and here
  char *end_;                      // end of the data in the buffer
  bool hasZero_ = false;           // the data in the buffer holds a zero character
  bool atEnd_ = false;             // the stream has given all it has
  bool failed_ = false;
};
