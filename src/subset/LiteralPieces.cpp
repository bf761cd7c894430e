/*
 * Gathers a literal's bytes into two buffers and passes finished pieces to the sink. Each method
 * first ends the other kind of piece, so at most one buffer holds anything and characters arrive
 * in order.
 */
#include "subset/LiteralPieces.h"

#include "subset/StrictUtf8.h"

#include <cstdio>

namespace {

// The lead bytes of UTF-8 sequences: a run that starts with one was meant as a character.
bool IsLeadByte(uint8_t byte) { return byte >= 0xC2 && byte <= 0xF4; }

std::string HexBytes(const std::string &bytes) {
  std::string text;
  for (const char byte : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%s%02X", text.empty() ? "" : " ", static_cast<uint8_t>(byte));
    text += hex;
  }
  return text;
}

} // namespace

void LiteralPieces::Written(char byte, int line) {
  EndBytes();
  if (!written_.empty() && line != writtenLine_) {
    // EndWritten stands first so that it still runs, and empties the buffer, after an earlier
    // failure.
    good_ = EndWritten() && good_; // a joined line: each character keeps its own line
  }
  if (written_.empty()) {
    writtenLine_ = line;
  }
  written_ += byte;
}

void LiteralPieces::Byte(uint8_t byte, int line) {
  good_ = EndWritten() && good_;
  if (bytes_.empty()) {
    bytesLine_ = line;
  }
  bytes_ += static_cast<char>(byte);
}

void LiteralPieces::Character(uint32_t code, int line) {
  good_ = EndWritten() && good_;
  EndBytes();
  sink_.Add(code, line);
}

bool LiteralPieces::End() {
  good_ = EndWritten() && good_;
  EndBytes();
  return good_;
}

bool LiteralPieces::EndWritten() {
  const bool good = sink_.AddText(written_, writtenLine_);
  written_.clear();
  return good;
}

// E3 81 82 is UTF-8 and counts as one character. C3 28 is not, but starts with a lead byte, so it
// gets a note; AE 00 is dropped silently.
void LiteralPieces::EndBytes() {
  if (IsUtf8(bytes_.data(), bytes_.data() + bytes_.size())) {
    sink_.AddText(bytes_, bytesLine_);
  } else if (IsLeadByte(static_cast<uint8_t>(bytes_.front()))) {
    sink_.Note(bytesLine_, Say::EscapedBytesNotUtf8, {HexBytes(bytes_)});
  }
  bytes_.clear();
}
