// BDF reading, then both writers on what was read. The reader is checked against a plain reference
// built on the C library (sscanf, strncmp, strcmp over fgets pieces); the writers against the
// records, positioned by the first record whose code reaches each position.
#include "FuzzInput.h"
#include "codes/JisToSjis.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "font/WindowBdfReader.h"
#include "support/ClassicRecords.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kOpening = "#ifndef _FONT1_H_\n#define _FONT1_H_\n\nconst uint8_t "
                                      "FONTS[] PROGMEM = {\n/* from 32(20h) to 223(DFh) */\n";
constexpr std::string_view kClosing = "};\n#endif\n";
static_assert(kOpening.size() == 102);

struct ReferenceRead {
  WindowBdfResult::Status status = WindowBdfResult::Status::Success;
  std::vector<GlyphRecord> records;
};

// Bit 15 is the leftmost of 12 columns, and the lowest four bits are ignored. Each byte holds a
// column of up to eight rows, the top one in the high bit. Bits 0x8010 in row 9 set 0x40 in
// lowerBand[0] and lowerBand[11].
void SetRowBits(GlyphRecord &glyph, int row, unsigned bits) {
  for (int c = 0; c < 12; ++c) {
    if ((bits >> (15 - c)) & 1) {
      if (row < 8) {
        glyph.upperBand[c] |= static_cast<uint8_t>(1 << (7 - row));
      } else {
        glyph.lowerBand[c] |= static_cast<uint8_t>(1 << (15 - row));
      }
    }
  }
}

ReferenceRead ReadReference(const uint8_t *data, std::size_t size) {
  ReferenceRead result;
  // One record is reused for all glyphs, so whatever a glyph leaves out, such as its BBX line or
  // its BITMAP, carries over from the one before. Starting the code at -1 lets the first glyph
  // have code 0.
  GlyphRecord working;
  working.jisCode = -1;
  // -1 means outside a bitmap, where unrecognized lines are skipped instead of read as rows.
  int row = -1;
  int width = 0; // matches neither size before the first BBX line
  int height = 0;
  for (const std::string &piece : FgetsPieces(TextModeBytes(data, size))) {
    const std::string text = CutLine(piece);
    const char *line = text.c_str();
    if (std::strncmp(line, "STARTCHAR", 9) == 0) {
      unsigned code = 0;
      // A code must be above the last one, so a repeat is refused. Codes from 80000000 up turn
      // negative in the cast and are refused as well.
      if (std::sscanf(line, "STARTCHAR %x", &code) != 1 ||
          static_cast<int32_t>(code) <= working.jisCode) {
        result.status = WindowBdfResult::Status::NotAscending;
        return result;
      }
      working.jisCode = static_cast<int32_t>(code);
    } else if (std::strncmp(line, "BBX", 3) == 0) {
      int x = 0;
      int y = 0;
      // Fields missing from the line keep the numbers of the previous BBX line, so the size test
      // below may pass on old values.
      std::sscanf(line, "BBX %d %d %d %d", &width, &height, &x, &y);
      if (width == 12 && height == 12) {
        working.halfWidth = 0;
      } else if (width == 6 && height == 12) {
        working.halfWidth = 1;
      } else {
        result.status = WindowBdfResult::Status::WrongSize;
        return result;
      }
    } else if (std::strcmp(line, "BITMAP") == 0) {
      working.upperBand.fill(0);
      working.lowerBand.fill(0);
      row = 0;
    } else if (std::strcmp(line, "ENDCHAR") == 0) {
      result.records.push_back(working);
      row = -1;
    } else if (row >= 0 && row < 12) {
      unsigned bits = 0; // a row without a number lights nothing
      std::sscanf(line, "%x", &bits);
      // A half-width row has its leftmost dot in bit 7, so FC becomes FC00 to line up with the
      // 16-bit rows SetRowBits expects.
      SetRowBits(working, row, working.halfWidth == 1 ? bits << 8 : bits);
      ++row;
    }
  }
  return result;
}

// The bitmap rows each ENDCHAR line closes, all of them, not only the 12 the reader keeps.
std::vector<int> CountRowsReference(const uint8_t *data, std::size_t size) {
  // Unlike ReadReference, this does not stop at a bad STARTCHAR or BBX line, so it can list more
  // glyphs than were read. An ENDCHAR without an open bitmap counts as 0 rows.
  std::vector<int> rowsPerGlyph;
  int rows = -1;
  for (const std::string &piece : FgetsPieces(TextModeBytes(data, size))) {
    const std::string line = CutLine(piece);
    if (line.compare(0, 9, "STARTCHAR") == 0 || line.compare(0, 3, "BBX") == 0) {
      continue;
    }
    if (line == "BITMAP") {
      rows = 0;
    } else if (line == "ENDCHAR") {
      rowsPerGlyph.push_back(rows < 0 ? 0 : rows);
      rows = -1;
    } else if (rows >= 0) {
      ++rows;
    }
  }
  return rowsPerGlyph;
}

// runningMax[i] is the largest code of the records 0 to i, so the first i whose runningMax reaches
// a position is the first record whose code reaches it: where a forward cursor that passes every
// record below the position stops.
std::vector<int32_t> RunningMax(const GlyphSet &glyphs, int32_t (*code)(const GlyphRecord &)) {
  // Codes need not ascend: 5, 3, 9 give 5, 5, 9, so position 4 finds record 0 and position 6 finds
  // record 2.
  std::vector<int32_t> result;
  for (uint32_t i = 0; i < glyphs.Count(); ++i) {
    const int32_t value = code(RecordOf(glyphs.Glyph(i)));
    result.push_back(result.empty() ? value : std::max(result.back(), value));
  }
  return result;
}

// Builds the whole header text for codes 32 to 223: each line holds the glyph with exactly that
// code, or zeros if the record the cursor stops at has a higher one. Among records sharing a code
// the first is used.
std::string ExpectedHeader(const GlyphSet &glyphs) {
  const std::vector<int32_t> reach =
      RunningMax(glyphs, [](const GlyphRecord &glyph) { return glyph.jisCode; });
  std::string text(kOpening);
  char piece[64];
  std::size_t i = 0;
  for (int32_t code = 32; code < 224; ++code) {
    while (i < reach.size() && reach[i] < code) {
      ++i;
    }
    if (i == reach.size()) {
      // Once every record lies below the position the table ends early, without zero lines for the
      // remaining codes. With no glyphs at all, only the opening and closing remain.
      break;
    }
    const GlyphRecord &glyph = RecordOf(glyphs.Glyph(static_cast<uint32_t>(i)));
    if (glyph.jisCode == code) {
      for (const auto *band : {&glyph.upperBand, &glyph.lowerBand}) {
        for (int c = 0; c < 6; ++c) {
          std::snprintf(piece, sizeof piece, "%d, ", (*band)[c]);
          text += piece;
        }
      }
    } else {
      text += "0,0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0,0,0, ";
    }
    std::snprintf(piece, sizeof piece, "// %x\n", code);
    text += piece;
  }
  text += kClosing;
  return text;
}

// Rebuilds the file as 24 bytes per position, upper band before lower, and compares it whole. The
// size is checked first because the comparison reads that many bytes.
void CheckBinary(const GlyphSet &glyphs, std::string_view binary) {
  FUZZ_CHECK(binary.size() == kMultiByteFileSize);
  static std::vector<char> expected(kMultiByteFileSize);
  // The buffer is kept between runs, so the last input's glyphs must be wiped; positions without a
  // record are expected to be zero.
  std::memset(expected.data(), 0, expected.size());
  const std::vector<int32_t> reach =
      RunningMax(glyphs, [](const GlyphRecord &glyph) { return glyph.SjisCode(); });
  std::size_t offset = 0;
  std::size_t i = 0;
  // The second range follows the first directly in the file: 0x8140 to 0xA03F is 7936 positions,
  // so 0xE040 starts at byte 190464.
  for (const auto &[begin, end] : {std::pair{0x8140, 0xA040}, std::pair{0xE040, 0xEB40}}) {
    for (int32_t position = begin; position < end; ++position, offset += 24) {
      while (i < reach.size() && reach[i] < position) {
        ++i; // positions ascend, so the first record reaching them only moves forward
      }
      // Past the last record the loop goes on, unlike in the header, since the remaining positions
      // still take up space.
      if (i < glyphs.Count() &&
          RecordOf(glyphs.Glyph(static_cast<uint32_t>(i))).SjisCode() == position) {
        const GlyphRecord &glyph = RecordOf(glyphs.Glyph(static_cast<uint32_t>(i)));
        std::memcpy(&expected[offset], glyph.upperBand.data(), 12);
        std::memcpy(&expected[offset + 12], glyph.lowerBand.data(), 12);
      }
    }
  }
  FUZZ_CHECK(std::memcmp(binary.data(), expected.data(), expected.size()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  GlyphSet glyphs;
  WindowBdfResult result;
  {
    const FilePointer input = OpenInput(data, size);
    result = ReadWindowBdf(input.get(), glyphs);
  }
  const ReferenceRead reference = ReadReference(data, size);
  // Glyphs completed before an error are kept, so the records are compared after a failed read
  // too.
  FUZZ_CHECK(result.status == reference.status);
  FUZZ_CHECK(result.Succeeded() == (std::strlen(result.Message()) == 0));
  FUZZ_CHECK(glyphs.Count() == reference.records.size());
  for (uint32_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphRecord &glyph = RecordOf(glyphs.Glyph(i));
    FUZZ_CHECK(glyph == reference.records[i]);
    // True of every glyphs, whatever the input.
    FUZZ_CHECK(glyph.halfWidth <= 1);
    FUZZ_CHECK(glyph.SjisCode() == JisToSjis(glyph.jisCode));
    // An ENDCHAR before any STARTCHAR gives code -1, and two ENDCHAR lines in a row give the same
    // code twice, hence >= and not >.
    FUZZ_CHECK(i == 0 ? glyph.jisCode >= -1
                      : glyph.jisCode >= RecordOf(glyphs.Glyph(i - 1)).jisCode);
    for (const uint8_t byte : glyph.lowerBand) {
      // Rows 8 to 11 fill bits 7 to 4, so the low half must stay clear.
      FUZZ_CHECK((byte & 0x0F) == 0);
    }
  }

  // The glyphs with rows past the 12th, as fontrel-cli info and the warnings report them.
  std::vector<LongGlyph> longGlyphs;
  // After a failed read this list may be longer than the glyphs, so the loop is bounded by both.
  const std::vector<int> rowsPerGlyph = CountRowsReference(data, size);
  for (uint32_t i = 0; i < glyphs.Count() && i < rowsPerGlyph.size(); ++i) {
    if (rowsPerGlyph[i] > 12) {
      longGlyphs.push_back({i, rowsPerGlyph[i]});
    }
  }
  FUZZ_CHECK(result.longGlyphs == longGlyphs);
  // Only a read that reached the end of the file must have seen each ENDCHAR.
  FUZZ_CHECK(!result.Succeeded() || rowsPerGlyph.size() == glyphs.Count());

  OutputCapture header;
  // The writers run after a failed read as well, on whatever glyphs it left.
  WriteSingleByteHeader(glyphs, header.Stream());
  const std::string headerText = header.Close();
  FUZZ_CHECK(headerText.compare(0, kOpening.size(), kOpening) == 0);
  // The length test comes first: a shorter text would make the subtraction wrap, or let the
  // opening and closing overlap.
  FUZZ_CHECK(headerText.size() >= kOpening.size() + kClosing.size() &&
             headerText.compare(headerText.size() - kClosing.size(), kClosing.size(), kClosing) ==
                 0);
  FUZZ_CHECK(headerText == ExpectedHeader(glyphs));

  static FixedOutput binary(kMultiByteFileSize);
  WriteMultiByteBinary(glyphs, binary.Open());
  CheckBinary(glyphs, binary.Close());
  return 0;
}
