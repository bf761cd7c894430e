#pragma once

#include "font/GlyphSet.h"

#include <cstdint>

// How much of the characters Japanese text needs a font has.
struct FontCoverage {
  uint32_t jisX0208 = 0;  // of the 6879 characters of JIS X 0208
  uint32_t halfWidth = 0; // of the 158 of ASCII (20-7e) and half-width katakana (a1-df)
  uint32_t bmp = 0;       // characters up to U+FFFF, those two sets included
};

inline constexpr uint32_t kJisX0208Characters = 6879;
inline constexpr uint32_t kHalfWidthCharacters = 95 + 63;

FontCoverage CoverageOf(const GlyphSet &glyphs);
