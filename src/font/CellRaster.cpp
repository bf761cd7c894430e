/*
 * Draws a FreeType glyph bitmap into a cell stored as pages of eight rows, one byte per column.
 * PutBitmapInCell finds the bitmap's place and brings 2- and 4-bit pixels to one byte each;
 * CopyBitmap then clips and sets the ink pixels.
 */
#include "font/CellRaster.h"

#include "font/Glyph.h"

#include FT_BITMAP_H

namespace {

// Whether pixel column of row is ink, for the 1-bit and the 8-bit gray bitmaps.
bool Ink(const FT_Bitmap &bitmap, const uint8_t *row, unsigned column) {
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    return (row[column / 8] >> (7 - column % 8)) & 1;
  }
  // With 256 grays, levels is 255 and 102 is the first value that is ink (10200 >= 10200). At
  // levels 0 even a blank pixel would pass, hence the minimum of 1.
  const unsigned levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 1;
  return row[column] * 100u >= levels * kInkThresholdPercent;
}

void CopyBitmap(const FT_Bitmap &bitmap, int top, int left, const CellShape &cell,
                uint8_t *columns) {
  const int stride = StrideOf(cell.width, cell.height);
  for (unsigned r = 0; r < bitmap.rows; ++r) {
    const int y = top + static_cast<int>(r);
    if (y < 0 || y >= cell.height) {
      continue;
    }
    const uint8_t *row = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
    for (unsigned c = 0; c < bitmap.width; ++c) {
      const int x = left + static_cast<int>(c);
      if (x >= 0 && x < cell.width && Ink(bitmap, row, c)) {
        // The top row of a page is bit 7: y = 10 sets 0x20 in page 1.
        columns[(y / 8) * stride + x] |= static_cast<uint8_t>(0x80 >> (y % 8));
      }
    }
  }
}

} // namespace

bool PutBitmapInCell(FT_GlyphSlot slot, const CellShape &cell, int shift, uint8_t *columns) {
  // bitmap_top counts upward from the baseline: baseline 10 and bitmap_top 8 start at row 2.
  const int top = cell.baseline - slot->bitmap_top;
  const int left = shift + slot->bitmap_left;
  const FT_Bitmap &bitmap = slot->bitmap;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
    CopyBitmap(bitmap, top, left, cell, columns);
    return true;
  }
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY2 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY4) {
    return false;
  }
  // 2- and 4-bit strikes, one byte a pixel first.
  FT_Bitmap gray;
  FT_Bitmap_Init(&gray);
  const bool converted = FT_Bitmap_Convert(slot->library, &bitmap, &gray, 1) == 0;
  if (converted) {
    CopyBitmap(gray, top, left, cell, columns);
  }
  FT_Bitmap_Done(slot->library, &gray);
  return converted;
}
