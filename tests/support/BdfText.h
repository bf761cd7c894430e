#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The test's own reading of a well-formed BDF font's text, to check the tool against. It knows
// nothing of the tool's reader.
struct BdfGlyph {
  std::string name;              // the STARTCHAR name
  int32_t code = 0;              // the STARTCHAR name read as hexadecimal
  int32_t encoding = 0;          // the ENCODING value
  int width = 0;                 // from BBX
  int height = 0;                // from BBX
  std::vector<std::string> rows; // the bitmap rows as written

  // The bit of bitmap row `row` for pixel column `column`, counted from the row's most
  // significant written bit (false past the row's digits or the glyph's rows). Within the glyph's
  // width this is its ink; past it, the row's padding bits.
  bool Ink(int column, int row) const;
};

std::vector<BdfGlyph> ParseBdfGlyphs(const std::string &text);

// The glyph of the text whose STARTCHAR name is `name` (a test failure when there is none).
BdfGlyph BdfGlyphNamed(const std::string &text, const std::string &name);

// The real Shinonome fonts made at build time, and this folder's test data.
std::string TestFontPath(const std::string &name);
std::string CliDataPath(const std::string &name);
