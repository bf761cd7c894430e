#pragma once

#include "font/GlyphStore.h"

#include <array>
#include <cstdint>
#include <string>

// What the preview shows for a display code: the text line and, when the store has a glyph with
// that JIS code, its 12 x 16 cells (rows 0-7 from the upper band, 8-15 from the lower band).
struct GlyphPreview {
  std::string text; // "JIS:%x, SJIS:%x"
  bool hasGlyph = false;
  std::array<std::array<bool, 12>, 16> ink{}; // ink[row][column]
};

GlyphPreview MakeGlyphPreview(const GlyphStore &store, int32_t displayCode);
