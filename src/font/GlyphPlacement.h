#pragma once

#include "font/GlyphStore.h"

#include <cstddef>
#include <cstdint>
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
  GlyphDestination destination;
  // HeaderLine: the line's code. BinarySlot: the slot's byte offset in the binary.
  int32_t position;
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

// Whether the header, which keeps columns 0-5, loses ink of this record.
bool HeaderLosesInk(const GlyphRecord &record);
