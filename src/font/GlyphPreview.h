#pragma once

#include "font/GlyphSet.h"

#include <cstdint>
#include <string>
#include <vector>

// What the preview shows for a display code: the text line and, when the set has a glyph with
// that code, its cell as the display gets it: Pages() x 8 rows of `stride` cells, so the window's
// 12 x 16 cells for a 12-dot glyph (rows 0-7 the upper band, 8-15 the lower band).
struct GlyphPreview {
  std::string text;                   // "JIS:%x, SJIS:%x"
  std::vector<std::vector<bool>> ink; // ink[row][column]; empty without a glyph

  bool HasGlyph() const { return !ink.empty(); }
};

// Shows the first glyph in the set's order with the code.
GlyphPreview MakeGlyphPreview(const GlyphSet &glyphs, int32_t displayCode);
