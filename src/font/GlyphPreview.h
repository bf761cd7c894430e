#pragma once

#include "font/Glyph.h"
#include "font/GlyphStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the preview shows for a display code: the text line and, when the store has a glyph with
// that JIS code, its 12 x 16 cells (rows 0-7 from the upper band, 8-15 from the lower band).
struct GlyphPreview {
  std::string text; // "JIS:%x, SJIS:%x"
  bool hasGlyph = false;
  std::array<std::array<bool, 12>, 16> ink{}; // ink[row][column]
};

GlyphPreview MakeGlyphPreview(const GlyphStore &store, int32_t displayCode);

// The preview of a glyph of any size in the one glyph model: the same text line, then the glyph's
// pages x 8 rows of `width` cells, as the display gets them. glyph is null when the font has none
// with the code.
struct AnySizePreview {
  std::string text;
  std::vector<std::vector<bool>> ink; // ink[row][column]; empty without a glyph
};

AnySizePreview MakeAnySizePreview(const GlyphView *glyph, int32_t displayCode);
