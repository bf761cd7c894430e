/*
 * Reads glyphs out of BDF text line by line and answers whether a pixel of one is inked. The
 * parser keeps each bitmap row as its hexadecimal text, and Ink decodes that text on demand.
 */
#include "cli/BdfText.h"

#include <cstdlib>
#include <sstream>

bool BdfGlyph::Ink(int column, int row) const {
  if (row >= static_cast<int>(rows.size())) {
    return false;
  }
  const std::string &text = rows[static_cast<std::size_t>(row)];
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  // The first digit is leftmost. For "f8", column 0 is bit 7 and column 4 is bit 3, both set;
  // column 8 gives -1, past the row, so no ink.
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
      // Starting afresh keeps the last glyph's rows out of this one. The name is read as
      // hexadecimal, ENCODING below as decimal.
      glyph = BdfGlyph();
      glyph.code = static_cast<int32_t>(std::strtol(line.c_str() + 10, nullptr, 16));
    } else if (line.rfind("ENCODING ", 0) == 0) {
      glyph.encoding = static_cast<int32_t>(std::strtol(line.c_str() + 9, nullptr, 10));
    } else if (line.rfind("BBX ", 0) == 0) {
      glyph.width = std::atoi(line.c_str() + 4);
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

std::string TestFontPath(const std::string &name) {
  return std::string(FONTREL_TEST_FONT_DIR) + "/" + name;
}

std::string CliDataPath(const std::string &name) {
  return std::string(FONTREL_TEST_DATA_DIR) + "/cli/" + name;
}
