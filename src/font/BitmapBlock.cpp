#include "font/BitmapBlock.h"

#include "font/HexPairs.h"

#include <cstdint>

namespace {

constexpr int kRows = 12;

// The column bytes of a band read so far: each row moves the rows before it one bit up.
struct Columns {
  uint64_t left = 0;  // columns 0-7
  uint32_t right = 0; // columns 8-11
};

// Rows of two digits (half-width) or four (full-width), each followed by a line feed.
template <bool halfWidth> bool ReadBlock(const char *text, BandBuilder &bands) {
  constexpr std::size_t kRowLength = halfWidth ? 3 : 5;
  uint16_t notDigits = 0;
  bool notFeeds = false;
  const auto readRows = [&](const char *row, int count) {
    Columns columns;
    // Unrolled whole, as the counts are known: the loop's own steps would cost a fifth of a row.
#pragma GCC unroll 8
    for (int r = 0; r < count; ++r, row += kRowLength) {
      const uint16_t high = HexPairAt(row);
      const uint16_t low = halfWidth ? 0 : HexPairAt(row + 2);
      notDigits |= static_cast<uint16_t>(high | low);
      notFeeds |= row[kRowLength - 1] != '\n';
      columns.left = columns.left << 1 | BandBuilder::kSpreadEight[static_cast<uint8_t>(high)];
      columns.right = columns.right << 1 | BandBuilder::kSpreadFour[(low >> 4) & 0xF];
    }
    return columns;
  };
  const Columns upper = readRows(text, 8);
  const Columns lower = readRows(text + 8 * kRowLength, kRows - 8);
  if ((notDigits & kNotAHexPair) != 0 || notFeeds) {
    return false;
  }
  // Rows 8-11 end in bits 3-0; they belong in bits 7-4.
  bands.SetBands(upper.left, upper.right, lower.left << 4, lower.right << 4);
  return true;
}

} // namespace

std::size_t ReadPlainBitmapBlock(std::string_view text, bool halfWidth, BandBuilder &bands) {
  const std::size_t blockLength = kRows * (halfWidth ? 3 : 5);
  if (text.size() < blockLength) {
    return 0;
  }
  const bool read =
      halfWidth ? ReadBlock<true>(text.data(), bands) : ReadBlock<false>(text.data(), bands);
  return read ? blockLength : 0;
}
