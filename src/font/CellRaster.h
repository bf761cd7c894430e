#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

// Where a glyph's bitmap goes in its cell: the cell's size and its baseline, the row counted from
// the top that the glyphs stand on.
struct CellShape {
  int width = 0;
  int height = 0;
  int baseline = 0;
};

// A pixel of a gray bitmap is ink from 40% coverage up: a stem a little thinner than a pixel that
// falls across two still lights one of them, where half coverage would lose the vertical strokes
// of kanji at 12 and 16 pixels. An outline on the pixel grid (GNU Unifont's) covers each pixel
// wholly or not at all, and so gives exactly its pixels at any threshold.
inline constexpr int kInkThresholdPercent = 40;

// Copies the loaded glyph's bitmap (1-bit, or gray through the threshold) into columns, the
// glyph model's pages of the cell (zeroed by the caller): its origin at the baseline, moved right
// by shift pixels; what falls outside the cell is cut off. False when the bitmap is of a kind
// that has no ink to threshold (color).
bool PutBitmapInCell(FT_GlyphSlot slot, const CellShape &cell, int shift, uint8_t *columns);
