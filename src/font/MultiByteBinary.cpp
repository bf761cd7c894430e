#include "font/MultiByteBinary.h"

#include <algorithm>
#include <utility>

std::vector<uint8_t> MakeMultiByteBinary(const GlyphStore &store) {
  // Every slot starts as the zero glyph.
  std::vector<uint8_t> file(kMultiByteFileSize);
  const uint32_t count = store.Count();
  uint32_t cursor = 0; // carried from the first range into the second
  uint8_t *slot = file.data();
  for (const auto &[begin, end] :
       {std::pair{kMultiByteFirstRangeBegin, kMultiByteFirstRangeEnd},
        std::pair{kMultiByteSecondRangeBegin, kMultiByteSecondRangeEnd}}) {
    for (int32_t position = begin; position < end; ++position, slot += kMultiByteSlotSize) {
      while (cursor < count && store.Element(cursor).sjisCode < position) {
        ++cursor;
      }
      if (cursor < count && store.Element(cursor).sjisCode == position) {
        const GlyphRecord &record = store.Element(cursor);
        std::copy(record.upperBand.begin(), record.upperBand.end(), slot);
        std::copy(record.lowerBand.begin(), record.lowerBand.end(), slot + 12);
      }
    }
  }
  return file;
}

void WriteMultiByteBinary(const GlyphStore &store, std::FILE *out) {
  const std::vector<uint8_t> file = MakeMultiByteBinary(store);
  std::fwrite(file.data(), 1, file.size(), out);
}
