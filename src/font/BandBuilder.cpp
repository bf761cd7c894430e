/*
 * Builds the tables through which rows become column bytes, and lays out the finished band words
 * as a 24-byte cell.
 */
#include "font/BandBuilder.h"

#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the band words are stored byte for byte in column order");

namespace {

// Byte k of entry n is 1 when bit (width - 1 - k) of n is set.
template <typename Word, int width> constexpr std::array<Word, (1 << width)> SpreadTable() {
  std::array<Word, (1 << width)> table{};
  for (int n = 0; n < (1 << width); ++n) {
    for (int k = 0; k < width; ++k) {
      if ((n >> (width - 1 - k)) & 1) {
        // Column 0 takes the lowest byte, first in little-endian memory: with width 4, n = 8 gives
        // 0x00000001 and n = 1 gives 0x01000000.
        table[n] |= Word{1} << (8 * k);
      }
    }
  }
  return table;
}

} // namespace

constexpr std::array<uint64_t, 256> BandBuilder::kSpreadEight = SpreadTable<uint64_t, 8>();
constexpr std::array<uint32_t, 16> BandBuilder::kSpreadFour = SpreadTable<uint32_t, 4>();

void BandBuilder::CopyTo(uint8_t *cell) const {
  std::memcpy(cell, &upperLeft_, 8);
  std::memcpy(cell + 8, &upperRight_, 4);
  std::memcpy(cell + 12, &lowerLeft_, 8);
  std::memcpy(cell + 20, &lowerRight_, 4);
}
