#include "font/GlyphPlacement.h"

#include "codes/CodeKinds.h"

#include <algorithm>

namespace {

constexpr int32_t kFirstRowPastBinary = 0x75;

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

// Every record that takes no slot is dropped for the reason its code gives, until the header's
// lines take theirs.
void PlaceBinarySlots(const GlyphStore &store, FontPlacement &placement) {
  placement.records.reserve(store.Count());
  WalkBinarySlots(
      store,
      [&placement](uint32_t, int32_t offset) {
        placement.records.push_back({GlyphDestination::BinarySlot, offset});
      },
      [&placement, &store](uint32_t index) {
        placement.records.push_back({WhyDropped(store.Element(index).jisCode), 0});
      });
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
