#pragma once

#include "font/GlyphStore.h"
#include "font/MultiByteBinary.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Where every record of a store lands in the two classic outputs, or why it lands in neither.
// The header and binary writers write what this says, and every report of them reads it, so the
// files and what is said about them cannot disagree.

// The header has one line per single-byte code from 32 up to 223 at most, and keeps columns 0-5.
inline constexpr int32_t kHeaderFirstCode = 32;
inline constexpr int32_t kHeaderEndCode = 224; // one past the last code
inline constexpr int kHeaderColumns = 6;

enum class GlyphDestination : uint8_t {
  HeaderLine,
  BinarySlot,
  OutsideHeaderCodes, // a single-byte code outside 32-223
  RepeatedCode,       // a single-byte code whose header line holds an earlier record
  BeyondBinaryRows,   // JIS row byte 0x75-0x7E, past the binary's Shift_JIS ranges
  NotJisCode,         // neither single-byte nor JIS X 0208
  ShiftJisOrder,      // its Shift_JIS code repeats or falls behind an earlier record's
};

inline bool IsDropped(GlyphDestination destination) {
  return destination != GlyphDestination::HeaderLine && destination != GlyphDestination::BinarySlot;
}

struct GlyphPlacement {
  GlyphDestination destination = GlyphDestination::NotJisCode;
  // HeaderLine: the line's code. BinarySlot: the slot's byte offset in the binary.
  int32_t position = 0;
};

struct FontPlacement {
  static constexpr int32_t kBlankLine = -1;

  std::vector<GlyphPlacement> records; // one per store record, in store order
  // One per header line, code 32 first: the index of the record written on it, or kBlankLine
  // for a code without a glyph. The lines end at the last code that has a record at or above it.
  std::vector<int32_t> headerLines;

  int HeaderBlankLines() const;
  // Codes 32-223 that get no line at all, after the last one.
  int HeaderUnwrittenCodes() const;
};

FontPlacement PlaceGlyphs(const GlyphStore &store);

// The byte offset of a Shift_JIS code's slot in the binary, or -1 for a code without a slot.
inline int32_t BinarySlotOffset(int32_t sjis) {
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

// The binary is written in one pass in Shift_JIS order: a record takes its slot when its code is
// above every earlier record's, so a code that repeats or falls behind is passed over. Calls
// take(index, offset) for each record that takes a slot and dropped(index) for every other, in
// store order. PlaceGlyphs answers with it, and the binary's writer walks it directly, as it runs
// once per font byte's worth of glyphs.
template <typename Take, typename Dropped>
void WalkBinarySlots(const GlyphStore &store, Take take, Dropped dropped) {
  int64_t highestSoFar = std::numeric_limits<int64_t>::min();
  for (uint32_t index = 0; index < store.Count(); ++index) {
    const int32_t sjis = store.Element(index).sjisCode;
    if (sjis > highestSoFar) {
      highestSoFar = sjis;
      const int32_t offset = BinarySlotOffset(sjis);
      if (offset >= 0) {
        take(index, offset);
        continue;
      }
    }
    dropped(index);
  }
}

// Whether the header, which keeps columns 0-5, loses ink of this record.
bool HeaderLosesInk(const GlyphRecord &record);
