#pragma once

#include "cli/SheetLayout.h"
#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <cstdint>
#include <vector>

// Paints the contact sheet one row of cells (a band) at a time, so that memory stays small
// whatever the font's size. Glyphs are drawn from their column bytes, as the display gets them.
class SheetPainter {
public:
  SheetPainter(const GlyphStore &store, const FontPlacement &placement, SheetLayout layout);

  // The palette indices of sheet row y (0 to layout.Height() - 1), valid until the next call.
  const uint8_t *Row(int64_t y);

private:
  void PaintBand(int64_t band);
  void PaintCell(uint32_t index, int cellX);
  void PaintGlyph(const GlyphRecord &record, GlyphDestination destination, int cellX);
  void PaintLabel(int32_t code, int cellX, int y, uint8_t colour);
  void Fill(int x, int y, int width, int height, uint8_t colour);

  const GlyphStore &store_;
  const FontPlacement &placement_;
  SheetLayout layout_;
  std::vector<uint8_t> margin_; // one row of background
  std::vector<uint8_t> band_;   // CellHeight() rows
  int64_t paintedBand_ = -1;
};

// The widest code label a sheet of this store needs, in hexadecimal digits.
int LongestCodeLabel(const GlyphStore &store);
