#pragma once

#include "cli/OutputCoverage.h"
#include "font/GlyphStore.h"

#include <vector>

// Where a glyph of the store ends up, and why when it ends up nowhere.
enum class GlyphFate {
  InHeader,
  InBinary,
  OutsideHeaderCodes, // a single-byte code outside 32-223
  RepeatedCode,       // a single-byte code the header already holds
  BeyondBinaryRows,   // JIS row byte 0x75-0x7E, past the binary's ranges
  NotJisCode,         // neither single-byte nor JIS X 0208
  ShiftJisOrder,      // its Shift_JIS code repeats or falls behind the one before
};

inline bool IsDropped(GlyphFate fate) {
  return fate != GlyphFate::InHeader && fate != GlyphFate::InBinary;
}

// A word for the JSON report and a phrase for the text report.
const char *FateKey(GlyphFate fate);
const char *FateDescription(GlyphFate fate);

std::vector<GlyphFate> DecideGlyphFates(const GlyphStore &store, const OutputCoverage &coverage);
