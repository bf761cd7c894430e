#include "font/WindowBdfReader.h"

#include "font/BandBuilder.h"
#include "font/BitmapBlock.h"
#include "font/HexPairs.h"
#include "text/ComparePrefix.h"
#include "text/NumberText.h"
#include "text/TextLineReader.h"

#include <utility>

const char *WindowBdfResult::Message() const {
  switch (status) {
  case Status::Success:
    return "";
  case Status::NotAscending:
    return kBdfNotAscendingMessage;
  case Status::WrongSize:
    return kBdfWrongSizeMessage;
  case Status::ReadError:
    return kBdfReadErrorMessage;
  }
  return "";
}

namespace {

using Status = WindowBdfResult::Status;

constexpr int kOutsideBitmap = -1;
constexpr int kRowsPerGlyph = 12;
// Rows past the 12th are counted up to here, so that no text, however long, overflows the count.
constexpr int kMostCountedRows = 1 << 30;
// Room for a whole JIS X 0208 font and the 256 single-byte codes, so that a font of that size
// is kept without moving the glyphs.
constexpr uint32_t kUsualMostGlyphs = 94 * 94 + 256;

enum class LineKind { StartChar, Bbx, Bitmap, EndChar, Other };

// The first character decides which keyword test can match at all. Inlined into the loop that
// takes every line.
[[gnu::always_inline]] inline LineKind Classify(std::string_view line) {
  if (line.empty()) {
    return LineKind::Other;
  }
  switch (line[0]) {
  case 'S':
    return BeginsWithKeyword(line, "STARTCHAR") ? LineKind::StartChar : LineKind::Other;
  case 'B':
    if (BeginsWithKeyword(line, "BBX")) {
      return LineKind::Bbx;
    }
    return line == "BITMAP" ? LineKind::Bitmap : LineKind::Other;
  case 'E':
    return line == "ENDCHAR" ? LineKind::EndChar : LineKind::Other;
  default:
    return LineKind::Other;
  }
}

// "BBX %d %d %d %d": width and height keep their values when they cannot be read, and the height
// is not read when the width is not.
void ReadBbxSize(std::string_view numbers, int32_t &width, int32_t &height) {
  // The two sizes fonts write, taken without scanning.
  if (BeginsWithKeyword(numbers, " 12 12 ")) {
    width = height = 12;
    return;
  }
  if (BeginsWithKeyword(numbers, " 6 12 ")) {
    width = 6;
    height = 12;
    return;
  }
  const ScannedNumber w = ScanDecimal(numbers);
  if (!w.converted) {
    return;
  }
  width = w.value;
  const ScannedNumber h = ScanDecimal(numbers.substr(w.consumed));
  if (h.converted) {
    height = h.value;
  }
}

// "%x" of a STARTCHAR line's glyph name.
ScannedNumber ReadGlyphCode(std::string_view name) {
  // The usual name, a blank and four hexadecimal digits, read two digits at a time.
  if (name.size() == 5 && name[0] == ' ') {
    const uint16_t high = HexPairAt(name.data() + 1);
    const uint16_t low = HexPairAt(name.data() + 3);
    if (((high | low) & kNotAHexPair) == 0) {
      return {true, high << 8 | low, name.size()};
    }
  }
  return ScanHex(name);
}

// "%x" of a bitmap row, as pixel bits with column 0 in bit 15. A row without a readable number
// lights nothing (the reading loop still counts it as a row).
uint32_t ReadRowBits(std::string_view line, bool halfWidth) {
  const ScannedNumber row = ScanHex(line);
  const uint32_t bits = row.converted ? static_cast<uint32_t>(row.value) : 0;
  return halfWidth ? bits << 8 : bits; // two hexadecimal digits move up to bits 15-8
}

// The reading state of one font: the working glyph and the row counter.
class BdfParser {
public:
  explicit BdfParser(GlyphSet &glyphs) : glyphs_(glyphs) {}

  Status status() const { return status_; }

  // Takes one line (its line feed removed); lines is where the lines after it come from, for a
  // bitmap block taken at once. False once the read must stop at an error. This runs for every
  // line, so it is inlined into the reading loop; keyword lines and bitmap rows, which come once
  // per glyph or once per row read one by one, are taken out of line.
  [[gnu::always_inline]] bool TakeLine(std::string_view line,
                                       TextLineReader::BufferedLines &lines) {
    const LineKind kind = Classify(line);
    if (kind != LineKind::Other) {
      return TakeKeywordLine(kind, line, lines);
    }
    if (rowCounter_ >= 0) {
      if (rowCounter_ < kRowsPerGlyph) {
        TakeRow(line);
      } else if (rowCounter_ < kMostCountedRows) {
        ++rowCounter_; // a row the outputs lose, only counted
      }
    }
    return true;
  }

  // What reading ended with: the long glyphs move out.
  WindowBdfResult Result(Status status) {
    const bool regular = !irregular_ && longGlyphs_.empty() && startChars_ == glyphs_.Count();
    return {status, std::move(longGlyphs_), regular};
  }

private:
  [[gnu::noinline]] bool TakeKeywordLine(LineKind kind, std::string_view line,
                                         TextLineReader::BufferedLines &lines) {
    switch (kind) {
    case LineKind::StartChar:
      return TakeStartChar(line.substr(9));
    case LineKind::Bbx:
      return TakeBbx(line.substr(3));
    case LineKind::Bitmap:
      lines.Skip(TakeBitmap(lines.Ahead()));
      return true;
    case LineKind::EndChar:
      TakeEndChar();
      return true;
    case LineKind::Other:
      break;
    }
    return true;
  }

  [[gnu::noinline]] void TakeRow(std::string_view line) {
    // Only rows off the plain block's path come here: one not wholly hexadecimal is noted.
    irregular_ |= !line.empty() && ScanHex(line).consumed != line.size();
    const uint32_t bits = ReadRowBits(line, halfWidth_);
    // Columns 0-11 are bits 15-4.
    bands_.AddRow(rowCounter_, static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits));
    ++rowCounter_;
  }

  bool TakeStartChar(std::string_view name) {
    ++startChars_;
    const ScannedNumber code = ReadGlyphCode(name);
    if (!code.converted || code.value <= code_) {
      status_ = Status::NotAscending;
      return false;
    }
    code_ = code.value;
    return true;
  }

  bool TakeBbx(std::string_view numbers) {
    ReadBbxSize(numbers, width_, height_);
    if (width_ == kClassicWidth && height_ == kClassicHeight) {
      halfWidth_ = false;
    } else if (width_ == kClassicHalfWidth && height_ == kClassicHeight) {
      halfWidth_ = true;
    } else {
      status_ = Status::WrongSize;
      return false;
    }
    return true;
  }

  std::size_t TakeBitmap(std::string_view ahead) {
    bands_.Clear();
    rowCounter_ = 0;
    const std::size_t block = ReadPlainBitmapBlock(ahead, halfWidth_, bands_);
    if (block > 0) {
      rowCounter_ = kRowsPerGlyph;
    }
    return block;
  }

  void TakeEndChar() {
    bands_.CopyTo(
        glyphs_.Append(code_, 0, halfWidth_ ? kClassicHalfWidth : kClassicWidth, kClassicHeight));
    if (rowCounter_ > kRowsPerGlyph) {
      longGlyphs_.push_back({static_cast<uint32_t>(glyphs_.Count() - 1), rowCounter_});
    }
    rowCounter_ = kOutsideBitmap;
  }

  GlyphSet &glyphs_;
  int32_t code_ = -1; // the first glyph may have any code from 0 up
  bool halfWidth_ = false;
  // An ENDCHAR before the first BITMAP stores blank bands.
  BandBuilder bands_;
  int rowCounter_ = kOutsideBitmap;
  // Unset until the first BBX line: 0 matches neither 12 nor 6.
  int32_t width_ = 0;
  int32_t height_ = 0;
  Status status_ = Status::Success;
  std::vector<LongGlyph> longGlyphs_;
  std::size_t startChars_ = 0;
  bool irregular_ = false;
};

WindowBdfResult ReadLines(TextLineReader &reader, GlyphSet &glyphs) {
  glyphs.Clear(GlyphSet::Keys::Codes);
  glyphs.Reserve(kUsualMostGlyphs, kClassicWidth * 2);
  BdfParser parser(glyphs);
  for (;;) {
    // The short lines already in the buffer the quick way, then one line the general way, which
    // refills the buffer when it runs out.
    TextLineReader::BufferedLines buffered = reader.Buffered();
    for (std::string_view line; buffered.NextWithoutFeed(line);) {
      if (!parser.TakeLine(line, buffered)) {
        return parser.Result(parser.status());
      }
    }
    reader.Consume(buffered);
    std::string_view line;
    if (!reader.ReadLineWithoutFeed(line)) {
      break;
    }
    TextLineReader::BufferedLines none;
    if (!parser.TakeLine(line, none)) {
      return parser.Result(parser.status());
    }
  }
  return parser.Result(reader.Failed() ? Status::ReadError : Status::Success);
}

} // namespace

WindowBdfResult ReadWindowBdf(std::FILE *stream, GlyphSet &glyphs) {
  TextLineReader reader(stream);
  return ReadLines(reader, glyphs);
}

WindowBdfResult ReadWindowBdf(std::string_view bytes, GlyphSet &glyphs) {
  TextLineReader reader(bytes);
  return ReadLines(reader, glyphs);
}
