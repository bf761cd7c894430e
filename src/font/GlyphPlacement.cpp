#include "font/GlyphPlacement.h"

#include "codes/CodeKinds.h"
#include "codes/JisToSjis.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t kFirstRowPastBinary = 0x75;

// The byte offset of a Shift_JIS code's slot in the binary, or -1 for a code without a slot.
int32_t BinarySlotOffset(int32_t sjis) {
  constexpr int32_t kSlot = FONTREL_BINARY_SLOT_BYTES;
  constexpr int32_t kFirstBegin = FONTREL_BINARY_FIRST_BEGIN;
  constexpr int32_t kFirstEnd = FONTREL_BINARY_FIRST_END;
  constexpr int32_t kSecondBegin = FONTREL_BINARY_SECOND_BEGIN;
  constexpr int32_t kSecondEnd = FONTREL_BINARY_SECOND_END;
  if (sjis >= kFirstBegin && sjis < kFirstEnd) {
    return (sjis - kFirstBegin) * kSlot;
  }
  if (sjis >= kSecondBegin && sjis < kSecondEnd) {
    return (kFirstEnd - kFirstBegin) * kSlot + (sjis - kSecondBegin) * kSlot;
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

// The binary is written in one pass in Shift_JIS order: a glyph takes its slot when its code is
// above every earlier glyph's, so a code that repeats or falls behind is passed over. Every other
// glyph is dropped for the reason its code gives, until the header's lines take theirs.
void PlaceBinarySlots(const GlyphSet &glyphs, FontPlacement &placement) {
  // Zeroed in one go: a binary run asks for this once.
  placement.glyphs.resize(glyphs.Count());
  GlyphPlacement *places = placement.glyphs.data();
  int64_t highestSoFar = std::numeric_limits<int64_t>::min();
  for (std::size_t index = 0; index < glyphs.Count(); ++index) {
    const int32_t code = glyphs.CodeOf(index);
    if (code == kNoCode) {
      places[index].destination = GlyphDestination::NoCode;
      continue;
    }
    const int32_t sjis = JisToSjis(code);
    if (sjis > highestSoFar) {
      highestSoFar = sjis;
      const int32_t offset = BinarySlotOffset(sjis);
      if (offset >= 0) {
        places[index] = {GlyphDestination::BinarySlot, offset};
        continue;
      }
    }
    places[index].destination = WhyDropped(code);
  }
}

// A line per code from 32, each holding the first glyph whose code is not below the line's code
// when it equals it. The lines stop where no glyph at or above the code is left.
void PlaceHeaderLines(const GlyphSet &glyphs, FontPlacement &placement) {
  const std::size_t count = glyphs.Count();
  std::size_t cursor = 0;
  for (int32_t code = kHeaderFirstCode; code < kHeaderEndCode; ++code) {
    while (cursor < count && glyphs.CodeOf(cursor) < code) {
      ++cursor;
    }
    if (cursor == count) {
      return;
    }
    if (glyphs.CodeOf(cursor) == code) {
      placement.headerLines.push_back(static_cast<int32_t>(cursor));
      placement.glyphs[cursor] = {GlyphDestination::HeaderLine, code};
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

FontPlacement PlaceGlyphs(const GlyphSet &glyphs) {
  FontPlacement placement;
  PlaceBinarySlots(glyphs, placement);
  // Single-byte codes have no slot, so no line takes a glyph from the binary.
  PlaceHeaderLines(glyphs, placement);
  return placement;
}

bool HeaderLosesInk(const GlyphView &glyph) {
  for (int page = 0; page < glyph.Pages(); ++page) {
    for (int column = kHeaderColumns; column < glyph.stride; ++column) {
      if (glyph.columns[page * glyph.stride + column] != 0) {
        return true;
      }
    }
  }
  return false;
}
