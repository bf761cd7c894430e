#include "font/BandBuilder.h"

#include <array>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the band words are stored byte for byte in column order");

namespace {

// Byte k of entry n is 1 when bit (width - 1 - k) of n is set: one byte per column, column 0 from
// the most significant bit.
template <typename Word, int width> constexpr std::array<Word, (1 << width)> SpreadTable() {
  std::array<Word, (1 << width)> table{};
  for (int n = 0; n < (1 << width); ++n) {
    for (int k = 0; k < width; ++k) {
      if ((n >> (width - 1 - k)) & 1) {
        table[n] |= Word{1} << (8 * k);
      }
    }
  }
  return table;
}

constexpr auto kSpreadEight = SpreadTable<uint64_t, 8>();
constexpr auto kSpreadFour = SpreadTable<uint32_t, 4>();

} // namespace

void BandBuilder::Clear() { *this = BandBuilder(); }

void BandBuilder::AddRow(int row, uint32_t pixels) {
  const uint64_t left = kSpreadEight[(pixels >> 8) & 0xFF];
  const uint32_t right = kSpreadFour[(pixels >> 4) & 0xF];
  if (row < 8) {
    const int bit = 7 - row;
    upperLeft_ |= left << bit;
    upperRight_ |= right << bit;
  } else {
    const int bit = 15 - row;
    lowerLeft_ |= left << bit;
    lowerRight_ |= right << bit;
  }
}

void BandBuilder::CopyTo(GlyphRecord &record) const {
  std::memcpy(record.upperBand.data(), &upperLeft_, 8);
  std::memcpy(record.upperBand.data() + 8, &upperRight_, 4);
  std::memcpy(record.lowerBand.data(), &lowerLeft_, 8);
  std::memcpy(record.lowerBand.data() + 8, &lowerRight_, 4);
}
