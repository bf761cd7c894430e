#include "text/TextLineReader.h"

#include <algorithm>
#include <cstring>

namespace {
// A line shorter than this either ends in the buffer or needs the next block to be told apart
// from a 511-character piece: a carriage return as 511th character could still begin a CR LF.
constexpr std::size_t kPieceDecidable = TextLineReader::kMaxPiece + 1;
} // namespace

const char TextLineReader::kPadding[kPaddingSize] = {};

TextLineReader::TextLineReader(std::FILE *stream)
    : stream_(stream), buffer_(new char[kPieceDecidable + kBlockSize + kPaddingSize]),
      next_(buffer_.get()), end_(next_), searched_(next_) {
  std::memset(end_, 0, kPaddingSize);
}

TextLineReader::TextLineReader(std::string_view bytes)
    : source_(bytes), buffer_(new char[kPieceDecidable + kBlockSize + kPaddingSize]),
      next_(buffer_.get()), end_(next_), searched_(next_) {
  std::memset(end_, 0, kPaddingSize);
}

bool TextLineReader::ReadLine(std::string_view &line) {
  if (!pending_ && !FindLine()) {
    return false;
  }
  const std::size_t size = std::min(static_cast<std::size_t>(lineEnd_ - next_), kMaxPiece);
  const char *piece = next_;
  next_ += size;
  pending_ = next_ != lineEnd_;
  if (!pending_) {
    next_ = resume_;
  }
  std::size_t visible = size;
  if (hasZero_) {
    const void *zero = std::memchr(piece, '\0', size);
    if (zero != nullptr) {
      visible = static_cast<std::size_t>(static_cast<const char *>(zero) - piece);
    }
  }
  line = std::string_view(piece, visible);
  return true;
}

bool TextLineReader::ReadLineWithoutFeed(std::string_view &line) {
  if (!ReadLine(line)) {
    return false;
  }
  if (!line.empty() && line.back() == '\n') {
    line.remove_suffix(1);
  }
  return true;
}

TextLineReader::BufferedLines TextLineReader::Buffered() const {
  if (pending_ || hasZero_) {
    return BufferedLines();
  }
  return BufferedLines(next_, end_);
}

// Makes the line that begins at next_ the one handed out: sets lineEnd_ and resume_.
bool TextLineReader::FindLine() {
  for (;;) {
    searched_ = std::max(searched_, next_);
    char *feed = static_cast<char *>(std::memchr(searched_, '\n', end_ - searched_));
    if (feed != nullptr) {
      resume_ = feed + 1;
      if (feed > next_ && feed[-1] == '\r') {
        feed[-1] = '\n';
        lineEnd_ = feed;
      } else {
        lineEnd_ = feed + 1;
      }
      return true;
    }
    searched_ = end_;
    if (static_cast<std::size_t>(end_ - next_) >= kPieceDecidable) {
      // A long line: its next 511 characters are a line of their own.
      lineEnd_ = resume_ = next_ + kMaxPiece;
      return true;
    }
    if (!Refill()) {
      if (next_ == end_ || failed_) {
        return false;
      }
      // The last line has no line feed.
      lineEnd_ = resume_ = end_;
      return true;
    }
  }
}

// Moves the unread rest to the front and appends the next block. False when nothing was added.
bool TextLineReader::Refill() {
  if (atEnd_) {
    return false;
  }
  const std::size_t rest = static_cast<std::size_t>(end_ - next_);
  const std::size_t searched = static_cast<std::size_t>(searched_ - next_);
  std::memmove(buffer_.get(), next_, rest);
  next_ = buffer_.get();
  searched_ = next_ + searched;
  end_ = next_ + rest;
  const std::size_t got = TakeBlock();
  if (got < kBlockSize) {
    atEnd_ = true;
    failed_ = stream_ != nullptr && std::ferror(stream_) != 0;
  }
  end_ += got;
  std::memset(end_, 0, kPaddingSize);
  // Checked once per block, so that the buffered lines need no check of their own.
  hasZero_ = std::memchr(buffer_.get(), '\0', end_ - buffer_.get()) != nullptr;
  return got > 0;
}

std::size_t TextLineReader::TakeBlock() {
  if (stream_ != nullptr) {
    return std::fread(end_, 1, kBlockSize, stream_);
  }
  // In pieces small enough for the C library's vector copy; a whole block it would copy with
  // rep movsb, which instruction counts (scripts/callgrind-binary.sh) charge byte by byte.
  constexpr std::size_t kCopyPiece = 2048;
  const std::size_t got = std::min(source_.size(), kBlockSize);
  for (std::size_t done = 0; done < got; done += kCopyPiece) {
    std::memcpy(end_ + done, source_.data() + done, std::min(kCopyPiece, got - done));
  }
  source_.remove_prefix(got);
  return got;
}
