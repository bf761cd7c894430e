#pragma once

#include <array>
#include <cstdint>

// One glyph in the column-byte layout of page-addressed display controllers.
// Pixel (column c, row r): bit (7 - r) of upperBand[c] for rows 0-7,
// bit (15 - r) of lowerBand[c] for rows 8-11; bits 3-0 of the lower band are always 0.
struct GlyphRecord {
  uint8_t halfWidth = 0; // 1 for a 6 x 12 glyph, 0 for a 12 x 12 one
  int32_t jisCode = 0;
  int32_t sjisCode = 0;
  std::array<uint8_t, 12> upperBand{};
  std::array<uint8_t, 12> lowerBand{};

  bool operator==(const GlyphRecord &other) const {
    return halfWidth == other.halfWidth && jisCode == other.jisCode && sjisCode == other.sjisCode &&
           upperBand == other.upperBand && lowerBand == other.lowerBand;
  }
};
