#include "font/MultiByteBinary.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

struct FreeDeleter {
  void operator()(uint8_t *bytes) const { std::free(bytes); }
};

// The file offset of a position's slot, or -1 for a position without a slot.
long SlotOffset(int32_t position) {
  if (position >= kMultiByteFirstRangeBegin && position < kMultiByteFirstRangeEnd) {
    return (position - kMultiByteFirstRangeBegin) * static_cast<long>(kMultiByteSlotSize);
  }
  if (position >= kMultiByteSecondRangeBegin && position < kMultiByteSecondRangeEnd) {
    const long firstRangeSize = (kMultiByteFirstRangeEnd - kMultiByteFirstRangeBegin) *
                                static_cast<long>(kMultiByteSlotSize);
    return firstRangeSize +
           (position - kMultiByteSecondRangeBegin) * static_cast<long>(kMultiByteSlotSize);
  }
  return -1;
}

} // namespace

void WriteMultiByteBinary(const GlyphStore &store, std::FILE *out) {
  // Zero pages from the system: every slot starts as the zero glyph at no cost.
  const std::unique_ptr<uint8_t, FreeDeleter> file(
      static_cast<uint8_t *>(std::calloc(kMultiByteFileSize, 1)));
  if (!file) {
    throw std::bad_alloc();
  }
  // The positions are walked in ascending order with one forward cursor over the store, which at
  // each position stops at the first record whose Shift_JIS code is not below it. So a record is
  // written exactly when its code is above the codes of all records before it (later equal or
  // lower codes are passed over) and its code is a position with a slot.
  int64_t highestSoFar = INT64_MIN;
  for (uint32_t index = 0; index < store.Count(); ++index) {
    const GlyphRecord &record = store.Element(index);
    if (record.sjisCode <= highestSoFar) {
      continue;
    }
    highestSoFar = record.sjisCode;
    const long offset = SlotOffset(record.sjisCode);
    if (offset >= 0) {
      std::memcpy(file.get() + offset, record.upperBand.data(), 12);
      std::memcpy(file.get() + offset + 12, record.lowerBand.data(), 12);
    }
  }
  std::fwrite(file.get(), 1, kMultiByteFileSize, out);
}
