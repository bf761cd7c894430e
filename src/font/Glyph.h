#pragma once

#include <cstdint>
#include <string>

// The one model of a glyph of any size, in the column-byte layout of page-addressed display
// controllers: the rows are cut into pages of 8 (pages = ceil(height / 8)), and each page is
// `width` column bytes, column 0 first, bit 7 the page's top row. The pages follow each other,
// page 0 first, so a glyph is pages x width bytes that a display takes page by page. Rows past
// the height in the last page are 0.
//
// The classic 12-dot record (GlyphRecord) is this model for 12 x 12 and 6 x 12 glyphs: its upper
// band is page 0 and its lower band page 1 (see ClassicGlyph.h).

inline constexpr int kSmallestGlyphHeight = 8;
inline constexpr int kLargestGlyphHeight = 24;
inline constexpr int kWidestGlyph = 32;

inline constexpr int PagesOf(int height) { return (height + 7) / 8; }

struct GlyphView {
  int32_t code = 0; // a single-byte code 0-ff or a JIS X 0208 code
  int width = 0;
  int height = 0;
  const uint8_t *columns = nullptr; // Pages() x width bytes

  int Pages() const { return PagesOf(height); }
  int ByteCount() const { return Pages() * width; }
  // Half-width: N/2 x N beside N x N glyphs, 7 x 14 or 5 x 11 as much as 6 x 12.
  bool IsHalfWidth() const { return width * 2 <= height + 1; }
  bool Ink(int column, int row) const {
    return (columns[(row / 8) * width + column] >> (7 - row % 8)) & 1;
  }
};

// "16×16": a glyph's size as messages give it.
inline std::string GlyphSizeText(int width, int height) {
  return std::to_string(width) + "×" + std::to_string(height);
}
