/*
 * Builds small BDF texts and takes them through the window's reader, giving tests both the glyph
 * set and its classic records to compare. Glyph blocks are assembled as text, put after a header
 * by the caller, and read from a stream in one call. The expected bands are worked out separately
 * from plain pixel rows.
 */
#pragma once

#include "font/GlyphSet.h"
#include "font/WindowBdfReader.h"

#include "support/ClassicRecords.h"

#include "support/TestStreams.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One glyph block of a BDF font, LF line ends.
inline std::string Glyph(const std::string &name, const std::vector<std::string> &rows,
                         const std::string &bbx = "12 12 0 -2") {
  // ENCODING is 0 in every block, so only the name can tell one glyph's code from another's.
  std::string text = "STARTCHAR " + name + "\nENCODING 0\nSWIDTH 960 0\nDWIDTH 12 0\n";
  text += "BBX " + bbx + "\nBITMAP\n";
  for (const std::string &row : rows) {
    text += row + "\n";
  }
  return text + "ENDCHAR\n";
}

inline std::vector<std::string> BlankRows(const std::string &blank = "0000") {
  return std::vector<std::string>(12, blank);
}

struct ReadOutcome {
  WindowBdfResult result;
  GlyphSet glyphs;
  ClassicRecords store; // the glyphs as records
};

inline ReadOutcome ReadFont(const std::string &bytes) {
  ReadOutcome outcome;
  FilePtr file = StreamOf(bytes);
  // The result is stored unchecked, so tests can also look at readings that fail.
  outcome.result = ReadWindowBdf(file.get(), outcome.glyphs);
  outcome.store = ClassicRecords(outcome.glyphs);
  return outcome;
}

inline std::vector<int32_t> JisCodes(const ClassicRecords &store) {
  std::vector<int32_t> codes;
  for (uint32_t i = 0; i < store.Count(); ++i) {
    codes.push_back(store.Element(i).jisCode);
  }
  return codes;
}

// The bands of a glyph from its pixel rows, pixel by pixel: row values with column 0 in bit 15.
inline GlyphRecord BandsFromPixelRows(const std::vector<uint32_t> &rows) {
  GlyphRecord record;
  for (std::size_t r = 0; r < rows.size() && r < 12; ++r) {
    for (int c = 0; c < 12; ++c) {
      if ((rows[r] >> (15 - c)) & 1) {
        if (r < 8) {
          // The top row of a band is its highest bit: row 0 sets bit 7 here, and below, row 8 sets
          // bit 7 and row 11 bit 4.
          record.upperBand[c] |= static_cast<uint8_t>(1 << (7 - r));
        } else {
          record.lowerBand[c] |= static_cast<uint8_t>(1 << (15 - r));
        }
      }
    }
  }
  return record;
}
