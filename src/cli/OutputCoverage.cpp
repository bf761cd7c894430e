/*
 * Works out which glyph records reach each output without writing anything. FindOutputCoverage
 * sizes the flags, then walks the store once for the header and once for the binary. A cursor that
 * only moves forward pairs codes with records, so a repeated or out-of-order record can be passed
 * over.
 */
#include "cli/OutputCoverage.h"

#include "font/MultiByteBinary.h"

namespace {

// With records 32, 34, 33, code 33 is blank because the cursor stands on 34; code 34 is taken; at
// 35 the cursor passes 33 and runs out, leaving 224 - 35 = 189 codes unwritten.
void WalkHeader(const GlyphStore &store, OutputCoverage &coverage) {
  const uint32_t count = store.Count();
  uint32_t cursor = 0;
  for (int32_t code = kHeaderFirstCode; code < kHeaderEndCode; ++code) {
    while (cursor < count && store.Element(cursor).jisCode < code) {
      ++cursor;
    }
    if (cursor == count) {
      coverage.headerUnwrittenCodes = kHeaderEndCode - code;
      return;
    }
    if (store.Element(cursor).jisCode == code) {
      coverage.inHeader[cursor] = true;
    } else {
      ++coverage.headerBlankCodes;
    }
  }
}

// The cursor is the caller's and keeps its place between calls, so ranges must be walked in
// ascending order. A position without a record is not counted.
void WalkBinaryRange(const GlyphStore &store, int32_t begin, int32_t end, uint32_t &cursor,
                     OutputCoverage &coverage) {
  const uint32_t count = store.Count();
  for (int32_t position = begin; position < end; ++position) {
    while (cursor < count && store.Element(cursor).sjisCode < position) {
      ++cursor;
    }
    if (cursor < count && store.Element(cursor).sjisCode == position) {
      coverage.inBinary[cursor] = true;
    }
  }
}

void WalkBinary(const GlyphStore &store, OutputCoverage &coverage) {
  // One cursor for both ranges, as the writer keeps it.
  uint32_t cursor = 0;
  WalkBinaryRange(store, kMultiByteFirstRangeBegin, kMultiByteFirstRangeEnd, cursor, coverage);
  WalkBinaryRange(store, kMultiByteSecondRangeBegin, kMultiByteSecondRangeEnd, cursor, coverage);
}

} // namespace

OutputCoverage FindOutputCoverage(const GlyphStore &store) {
  OutputCoverage coverage;
  coverage.inHeader.assign(store.Count(), false);
  coverage.inBinary.assign(store.Count(), false);
  WalkHeader(store, coverage);
  WalkBinary(store, coverage);
  return coverage;
}
