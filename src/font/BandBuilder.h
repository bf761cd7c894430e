#pragma once

#include "font/GlyphRecord.h"

#include <cstdint>

// The two bands of the glyph being read, built from its bitmap rows a whole row at a time: each
// row spreads its 12 pixel bits into the 12 column bytes at once.
class BandBuilder {
public:
  void Clear();
  // row 0-11; pixels holds column 0 in bit 15 down to column 11 in bit 4, other bits ignored.
  void AddRow(int row, uint32_t pixels);
  void CopyTo(GlyphRecord &record) const;

private:
  uint64_t upperLeft_ = 0;  // columns 0-7, one byte each in column order
  uint32_t upperRight_ = 0; // columns 8-11
  uint64_t lowerLeft_ = 0;
  uint32_t lowerRight_ = 0;
};
