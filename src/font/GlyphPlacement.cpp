#include "font/GlyphPlacement.h"

#include "codes/CodeKinds.h"
#include "font/MultiByteBinary.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t kFirstRowPastBinary = 0x75;

// The byte offset of a Shift_JIS code's slot in the binary, or -1 for a code without a slot.
int32_t BinarySlotOffset(int32_t sjis) {
  constexpr auto kSlot = static_cast<int32_t>(kMultiByteSlotSize);
  if (sjis >= kMultiByteFirstRangeBegin && sjis < kMultiByteFirstRangeEnd) {
    return (sjis - kMultiByteFirstRangeBegin) * kSlot;
  }
  if (sjis >= kMultiByteSecondRangeBegin && sjis < kMultiByteSecondRangeEnd) {
    return (kMultiByteFirstRangeEnd - kMultiByteFirstRangeBegin) * kSlot +
           (sjis - kMultiByteSecondRangeBegin) * kSlot;
  }
  return -1;
}

GlyphDestination WhyDropped(int32_t code) {
  if (IsSingleByteCode(code)) {
    return code >= kHeaderFirstCode && code < kHeaderEndCode ? GlyphDestination::RepeatedCode
                                                             : GlyphDestination::OutsideHeaderCodes;
  }
  if (!IsJisX0208Code(code)) {
    return GlyphDestination::NotJisCode;
  }
  return JisRow(code) >= kFirstRowPastBinary ? GlyphDestination::BeyondBinaryRows
                                             : GlyphDestination::ShiftJisOrder;
}

// The binary is written in one pass in Shift_JIS order: a record takes its slot when its code is
// above every earlier record's, so a code that repeats or falls behind is passed over. Every other
// record is dropped for the reason its code gives, until the header's lines take theirs.
void PlaceBinarySlots(const GlyphStore &store, FontPlacement &placement) {
  // Zeroed in one go: a binary run asks for this once.
  placement.records.resize(store.Count());
  GlyphPlacement *records = placement.records.data();
  int64_t highestSoFar = std::numeric_limits<int64_t>::min();
  for (uint32_t index = 0; index < store.Count(); ++index) {
    const GlyphRecord &record = store.Element(index);
    if (record.sjisCode > highestSoFar) {
      highestSoFar = record.sjisCode;
      const int32_t offset = BinarySlotOffset(record.sjisCode);
      if (offset >= 0) {
        records[index] = {GlyphDestination::BinarySlot, offset};
        continue;
      }
    }
    records[index].destination = WhyDropped(record.jisCode);
  }
}

// A line per code from 32, each holding the first record whose code is not below the line's code
// when it equals it. The lines stop where no record at or above the code is left.
void PlaceHeaderLines(const GlyphStore &store, FontPlacement &placement) {
  const uint32_t count = store.Count();
  uint32_t cursor = 0;
  for (int32_t code = kHeaderFirstCode; code < kHeaderEndCode; ++code) {
    while (cursor < count && store.Element(cursor).jisCode < code) {
      ++cursor;
    }
    if (cursor == count) {
      return;
    }
    if (store.Element(cursor).jisCode == code) {
      placement.headerLines.push_back(static_cast<int32_t>(cursor));
      placement.records[cursor] = {GlyphDestination::HeaderLine, code};
    } else {
      placement.headerLines.push_back(FontPlacement::kBlankLine);
    }
  }
}

} // namespace

int FontPlacement::HeaderBlankLines() const {
  return static_cast<int>(std::count(headerLines.begin(), headerLines.end(), kBlankLine));
}

int FontPlacement::HeaderUnwrittenCodes() const {
  return kHeaderEndCode - kHeaderFirstCode - static_cast<int>(headerLines.size());
}

FontPlacement PlaceGlyphs(const GlyphStore &store) {
  FontPlacement placement;
  PlaceBinarySlots(store, placement);
  // Single-byte codes have no slot, so no line takes a record from the binary.
  PlaceHeaderLines(store, placement);
  return placement;
}

bool HeaderLosesInk(const GlyphRecord &record) {
  for (std::size_t column = kHeaderColumns; column < record.upperBand.size(); ++column) {
    if (record.upperBand[column] != 0 || record.lowerBand[column] != 0) {
      return true;
    }
  }
  return false;
}
