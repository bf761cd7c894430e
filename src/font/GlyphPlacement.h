#pragma once

#include "font/GlyphSet.h"

extern "C" {
#include "fontrel_formats.h"
}

#include <cstddef>
#include <cstdint>
#include <vector>

// Where every glyph of a set lands in the two classic outputs, or why it lands in neither. The
// header and binary writers write what this says, and every report of them reads it, so the
// files and what is said about them cannot disagree.

// The header has one line per single-byte code from 32 up to 223 at most, and keeps columns 0-5.
inline constexpr int32_t kHeaderFirstCode = FONTREL_HEADER_FIRST_CODE;
inline constexpr int32_t kHeaderEndCode = FONTREL_HEADER_END_CODE; // one past the last code
inline constexpr int kHeaderColumns = FONTREL_CLASSIC_HALF_WIDTH;

enum class GlyphDestination : uint8_t {
  HeaderLine,
  BinarySlot,
  OutsideHeaderCodes, // a single-byte code outside 32-223
  RepeatedCode,       // a single-byte code whose header line holds an earlier glyph
  BeyondBinaryRows,   // JIS row byte 0x75-0x7E, past the binary's Shift_JIS ranges
  NotJisCode,         // neither single-byte nor JIS X 0208
  ShiftJisOrder,      // its Shift_JIS code repeats or falls behind an earlier glyph's
  NoCode,             // a Unicode font's character without a code, for Unicode outputs only
};

// In neither output, though its code would have a place in one.
inline bool IsDropped(GlyphDestination destination) {
  return destination != GlyphDestination::HeaderLine &&
         destination != GlyphDestination::BinarySlot && destination != GlyphDestination::NoCode;
}

struct GlyphPlacement {
  GlyphDestination destination;
  // HeaderLine: the line's code. BinarySlot: the slot's byte offset in the binary.
  int32_t position;
};

struct FontPlacement {
  static constexpr int32_t kBlankLine = -1;

  std::vector<GlyphPlacement> glyphs; // one per glyph, in the set's order
  // One per header line, code 32 first: the index of the glyph written on it, or kBlankLine for a
  // code without a glyph. The lines end at the last code that has a glyph at or above it.
  std::vector<int32_t> headerLines;

  int HeaderBlankLines() const;
  // Codes 32-223 that get no line at all, after the last one.
  int HeaderUnwrittenCodes() const;
};

FontPlacement PlaceGlyphs(const GlyphSet &glyphs);

// Whether the header, which keeps columns 0-5, loses ink of this glyph's cell.
bool HeaderLosesInk(const GlyphView &glyph);
