#pragma once

#include "text/FeedMask.h"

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
  // Reads bytes held in memory, which must stay alive and unchanged while the reader reads them.
  explicit TextLineReader(std::string_view bytes);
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
  bool Failed() const { return failed_; }

  // The short lines that already lie wholly in the buffer, for a reader of many short lines to
  // take without a call into the reader each: what ReadLineWithoutFeed would give for them. Stops
  // at the first line it cannot give that way (one of 16 characters or more, one that runs past the
  // buffered data, any line while the buffer holds a zero character or a long line is being
  // handed out in pieces); that line and the rest come from ReadLine and ReadLineWithoutFeed after
  // Consume.
  class BufferedLines {
  public:
    BufferedLines() = default;

    bool NextWithoutFeed(std::string_view &line) {
      const unsigned offset = FirstFeedIn16(next_);
      const char *feed = next_ + offset;
      if (offset == 16 || feed >= end_) {
        return false;
      }
      const char *lineEnd = feed != next_ && feed[-1] == '\r' ? feed - 1 : feed;
      line = std::string_view(next_, static_cast<std::size_t>(lineEnd - next_));
      next_ = feed + 1;
      return true;
    }

    // The raw bytes that follow the lines taken (carriage returns not yet dropped), for taking
    // several lines of a known shape at once; at least 64 bytes after their end are readable.
    std::string_view Ahead() const {
      return std::string_view(next_, static_cast<std::size_t>(end_ - next_));
    }
    // Takes the first n of those bytes, which end with a line feed.
    void Skip(std::size_t n) { next_ += n; }

  private:
    friend class TextLineReader;
    BufferedLines(const char *next, const char *end) : next_(next), end_(end) {}
    // Before the first line feed from next_ there is no feed in the bytes before end_; a line
    // found beyond end_ is not taken.
    const char *next_ = kPadding;
    const char *end_ = kPadding;
  };

  BufferedLines Buffered() const;
  // Moves the reader past the lines taken from lines.
  void Consume(BufferedLines lines) {
    if (lines.next_ != kPadding) {
      next_ = const_cast<char *>(lines.next_);
    }
  }

private:
  // Readable bytes after the data (and an empty cursor's bytes): kept initialised.
  static constexpr std::size_t kPaddingSize = 64;
  static const char kPadding[kPaddingSize];

  bool FindLine();
  bool Refill();

  // Appends up to kBlockSize bytes at end_ from the stream or from the bytes; how many.
  std::size_t TakeBlock();

  std::FILE *stream_ = nullptr;
  std::string_view source_; // the bytes not yet taken, when there is no stream
  // A block after the unread rest of the block before it, then the padding.
  std::unique_ptr<char[]> buffer_;
  char *next_;              // the next piece begins here
  char *end_;               // end of the data in the buffer
  char *searched_;          // no line feed lies between next_ and here (when above next_)
  char *lineEnd_ = nullptr; // while a line is handed out in pieces: its end, line feed included
  char *resume_ = nullptr;  // ... and where the line after it begins
  bool pending_ = false;    // a line is being handed out in pieces
  bool hasZero_ = false;    // the data in the buffer holds a zero character
  bool atEnd_ = false;      // the stream has given all it has
  bool failed_ = false;
};
