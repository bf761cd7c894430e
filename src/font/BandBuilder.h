#pragma once

#include <array>
#include <cstdint>

// The two bands of the glyph being read, built from its bitmap rows a whole row at a time: each
// row spreads its 12 pixel bits into the 12 column bytes at once. The band words hold one byte
// per column in column order, as they lie in memory.
class BandBuilder {
public:
  // One byte per column, 0 or 1, column 0 in the first byte in memory: spread[n] for the 8 bits
  // of n (column 0 in bit 7), spreadFour[n] for the 4 bits of n (column 8 in bit 3).
  static const std::array<uint64_t, 256> kSpreadEight;
  static const std::array<uint32_t, 16> kSpreadFour;

  void Clear() { *this = BandBuilder(); }

  // row 0-11; left holds columns 0-7 (column 0 in bit 7), right columns 8-11 in bits 7-4 (its
  // bits 3-0 are ignored).
  void AddRow(int row, uint8_t left, uint8_t right) {
    const int bit = row < 8 ? 7 - row : 15 - row;
    uint64_t &leftColumns = row < 8 ? upperLeft_ : lowerLeft_;
    uint32_t &rightColumns = row < 8 ? upperRight_ : lowerRight_;
    leftColumns |= kSpreadEight[left] << bit;
    rightColumns |= kSpreadFour[right >> 4] << bit;
  }

  // All bands at once, as column words: columns 0-7 and 8-11 of the upper band, then of the lower.
  void SetBands(uint64_t upperLeft, uint32_t upperRight, uint64_t lowerLeft, uint32_t lowerRight) {
    upperLeft_ = upperLeft;
    upperRight_ = upperRight;
    lowerLeft_ = lowerLeft;
    lowerRight_ = lowerRight;
  }

  // The bands as the glyph's classic cell: the upper band's 12 column bytes, then the lower's.
  void CopyTo(uint8_t *cell) const;

private:
  uint64_t upperLeft_ = 0;  // columns 0-7
  uint32_t upperRight_ = 0; // columns 8-11
  uint64_t lowerLeft_ = 0;
  uint32_t lowerRight_ = 0;
};
