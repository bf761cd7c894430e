/*
 * Reads BDF text line by line into glyphs whose bitmap rows stay as hexadecimal text, which is
 * turned into bits only when a pixel is asked for. Looking up one glyph cuts its section out of
 * the text and sends it through the same parser.
 */
#include "BdfText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

bool BdfGlyph::Ink(int column, int row) const {
  if (row >= static_cast<int>(rows.size())) {
    return false;
  }
  const std::string &text = rows[static_cast<std::size_t>(row)];
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  // Each digit holds four bits, so the row "FFC0" has 16 and column 0 is bit 15. Columns past 15
  // give a negative bit, which must be ruled out before the shift.
  const int bit = static_cast<int>(text.size()) * 4 - 1 - column;
  return bit >= 0 && (value >> bit & 1) != 0;
}

std::vector<BdfGlyph> ParseBdfGlyphs(const std::string &text) {
  std::vector<BdfGlyph> glyphs;
  std::istringstream lines(text);
  std::string line;
  BdfGlyph glyph;
  bool inBitmap = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.rfind("STARTCHAR ", 0) == 0) {
      // Starting afresh keeps the previous glyph's rows from being carried over.
      glyph = BdfGlyph();
      glyph.name = line.substr(10);
      glyph.code = static_cast<int32_t>(std::strtol(glyph.name.c_str(), nullptr, 16));
    } else if (line.rfind("ENCODING ", 0) == 0) {
      glyph.encoding = static_cast<int32_t>(std::strtol(line.c_str() + 9, nullptr, 10));
    } else if (line.rfind("BBX ", 0) == 0) {
      std::istringstream(line.substr(4)) >> glyph.width >> glyph.height;
    } else if (line == "BITMAP") {
      inBitmap = true;
    } else if (line == "ENDCHAR") {
      glyphs.push_back(glyph);
      inBitmap = false;
    } else if (inBitmap) {
      glyph.rows.push_back(line);
    }
  }
  return glyphs;
}

BdfGlyph BdfGlyphNamed(const std::string &text, const std::string &name) {
  // The line feed in the search keeps 2121 from matching 21210.
  const std::size_t start = text.find("STARTCHAR " + name + "\n");
  EXPECT_NE(start, std::string::npos) << "no glyph " << name;
  if (start == std::string::npos) {
    return BdfGlyph();
  }
  // The 8 takes in "ENDCHAR\n" itself, without which the parser would store no glyph.
  const std::vector<BdfGlyph> glyphs =
      ParseBdfGlyphs(text.substr(start, text.find("ENDCHAR\n", start) + 8 - start));
  return glyphs.empty() ? BdfGlyph() : glyphs.front();
}

std::string TestFontPath(const std::string &name) {
  return std::string(FONTREL_TEST_FONT_DIR) + "/" + name;
}

std::string CliDataPath(const std::string &name) {
  return std::string(FONTREL_TEST_DATA_DIR) + "/cli/" + name;
}
