#pragma once

#include <cstdint>
#include <string>

// The one model of a glyph of any size, in the column-byte layout of page-addressed display
// controllers: the rows are cut into pages of 8 (pages = ceil(height / 8)), and each page is
// `stride` column bytes, column 0 first, bit 7 the page's top row. The pages follow each other,
// page 0 first. The glyph is the first `width` columns of each page; rows past the height in the
// last page are 0.
//
// Bits a bitmap row sets past the glyph's width: a 12-dot glyph (12 x 12 or 6 x 12) is kept in its
// classic 12-column cell (stride 12), as the window has always read it, so columns 6-11 of a
// half-width glyph hold whatever its rows set there. The window, preview and sheet show that
// cell, the binary writes it, the header writes columns 0-5, and `info` names glyphs with ink past
// their width. Every other size keeps exactly its width (stride = width). subset and render draw
// `width` columns of every glyph. Both readings of a font follow this one rule, so a glyph is the
// same whichever reader read it.

inline constexpr int kSmallestGlyphHeight = 8;
inline constexpr int kLargestGlyphHeight = 24;
inline constexpr int kWidestGlyph = 32;

// The classic outputs' glyphs: 12 x 12 and 6 x 12, in a cell of 12 columns.
inline constexpr int kClassicHeight = 12;
inline constexpr int kClassicWidth = 12;
inline constexpr int kClassicHalfWidth = 6;

// The code of a glyph that has no single-byte or JIS X 0208 code: a Unicode font's other
// characters, which only the outputs indexed by Unicode keep.
inline constexpr int32_t kNoCode = INT32_MIN;

inline constexpr int PagesOf(int height) { return (height + 7) / 8; }

// The columns a glyph of this size keeps in each page.
inline constexpr int StrideOf(int width, int height) {
  return height == kClassicHeight && (width == kClassicWidth || width == kClassicHalfWidth)
             ? kClassicWidth
             : width;
}

struct GlyphView {
  int32_t code = kNoCode; // a single-byte code 0-ff, a JIS X 0208 code, or kNoCode
  int width = 0;
  int height = 0;
  int stride = 0;
  const uint8_t *columns = nullptr; // Pages() x stride bytes

  int Pages() const { return PagesOf(height); }
  int ByteCount() const { return Pages() * width; }
  // Half-width: N/2 x N beside N x N glyphs, 7 x 14 or 5 x 11 as much as 6 x 12.
  bool IsHalfWidth() const { return width * 2 <= height + 1; }
  bool IsClassicSize() const { return stride == kClassicWidth && height == kClassicHeight; }
  // column below stride, row below Pages() * 8.
  bool Ink(int column, int row) const {
    return (columns[(row / 8) * stride + column] >> (7 - row % 8)) & 1;
  }
  // Whether a column past the width holds ink.
  bool InkPastWidth() const;
};

// "16×16": a glyph's size as messages give it.
inline std::string GlyphSizeText(int width, int height) {
  return std::to_string(width) + "×" + std::to_string(height);
}
