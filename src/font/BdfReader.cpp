#include "font/BdfReader.h"

#include "codes/JisToSjis.h"
#include "font/BandBuilder.h"
#include "framework/ComparePrefix.h"
#include "framework/NumberText.h"
#include "framework/TextLineReader.h"

#include <cstring>

const char *BdfReadResult::Message() const {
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

constexpr int kOutsideBitmap = -1;
constexpr int kRowsPerGlyph = 12;

enum class LineKind { StartChar, Bbx, Bitmap, EndChar, Other };

// Whether ComparePrefix finds the keyword at the start of the line. A line shorter than the
// keyword differs at its end at the latest.
bool BeginsWith(std::string_view line, const char *keyword) {
  const std::size_t n = std::strlen(keyword);
  return line.size() >= n && ComparePrefix(line.data(), keyword, static_cast<int>(n)) == 0;
}

// The first character decides which keyword test can match at all.
LineKind Classify(std::string_view line) {
  if (line.empty()) {
    return LineKind::Other;
  }
  switch (line[0]) {
  case 'S':
    return BeginsWith(line, "STARTCHAR") ? LineKind::StartChar : LineKind::Other;
  case 'B':
    if (BeginsWith(line, "BBX")) {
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

// "%x" of a bitmap row. A row without a readable number lights nothing (the reading loop still
// counts it as a row).
uint32_t ReadRowBits(std::string_view line) {
  const ScannedNumber row = ScanHex(line);
  return row.converted ? static_cast<uint32_t>(row.value) : 0;
}

} // namespace

BdfReadResult ReadBdfFont(std::FILE *stream, GlyphStore &store) {
  store.Empty();
  TextLineReader reader(stream);
  GlyphRecord working;
  working.jisCode = -1; // the first glyph may have any code from 0 up
  working.halfWidth = 0;
  // An ENDCHAR before the first BITMAP stores blank bands.
  BandBuilder bands;
  int rowCounter = kOutsideBitmap;
  // Unset until the first BBX line: 0 matches neither 12 nor 6.
  int32_t width = 0;
  int32_t height = 0;

  std::string_view line;
  while (reader.ReadLineWithoutFeed(line)) {
    switch (Classify(line)) {
    case LineKind::StartChar: {
      const ScannedNumber code = ScanHex(line.substr(9));
      if (!code.converted || code.value <= working.jisCode) {
        return {BdfReadResult::Status::NotAscending};
      }
      working.jisCode = code.value;
      break;
    }
    case LineKind::Bbx:
      ReadBbxSize(line.substr(3), width, height);
      if (width == 12 && height == 12) {
        working.halfWidth = 0;
      } else if (width == 6 && height == 12) {
        working.halfWidth = 1;
      } else {
        return {BdfReadResult::Status::WrongSize};
      }
      break;
    case LineKind::Bitmap:
      bands.Clear();
      rowCounter = 0;
      break;
    case LineKind::EndChar:
      working.sjisCode = JisToSjis(working.jisCode);
      bands.CopyTo(working);
      store.Append(working);
      rowCounter = kOutsideBitmap;
      break;
    case LineKind::Other:
      if (rowCounter >= 0 && rowCounter < kRowsPerGlyph) {
        uint32_t bits = ReadRowBits(line);
        if (working.halfWidth == 1) {
          bits <<= 8; // two hexadecimal digits move up to bits 15-8
        }
        bands.AddRow(rowCounter, bits);
        ++rowCounter;
      }
      break;
    }
  }
  if (reader.Failed()) {
    return {BdfReadResult::Status::ReadError};
  }
  return {BdfReadResult::Status::Success};
}
