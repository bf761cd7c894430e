#pragma once

#include <cstdint>

// Shift_JIS code of a JIS X 0208 code (row byte high, cell byte low). Codes below 256, negative
// ones included, come back unchanged; every other value goes through the same arithmetic
// unchecked, so invalid codes give well-defined but meaningless results. Inline: the font reader
// asks it once per glyph.
inline int32_t JisToSjis(int32_t code) {
  if (code < 256) {
    return code;
  }
  const int32_t row = (code >> 8) - 31;
  const int32_t cell = (code & 0xFF) - 32;
  int32_t result = row <= 63 ? 0x8000 : 0xC000;
  // A truncating remainder: a negative odd row counts as odd too.
  result += (row % 2 != 0) ? 157 : 63;
  result += (row / 2) * 256 + cell;
  // Shift_JIS has no trail byte 0x7F.
  if ((result & 0xFF) >= 0x7F) {
    result += 1;
  }
  return result;
}
