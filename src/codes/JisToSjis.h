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

// The JIS X 0208 code of a Shift_JIS double-byte code (lead byte 0x81-0x9F or 0xE0-0xEF, trail
// byte 0x40-0xFC but 0x7F), the inverse of JisToSjis on the codes of JIS X 0208; -1 for any other
// value.
inline int32_t SjisToJis(int32_t sjis) {
  int32_t lead = sjis >> 8;
  const int32_t trail = sjis & 0xFF;
  if (sjis < 0 || sjis > 0xFFFF || trail < 0x40 || trail > 0xFC || trail == 0x7F ||
      !((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF))) {
    return -1;
  }
  if (lead >= 0xE0) {
    lead -= 0x40; // the second range goes on where the first ends
  }
  int32_t row = (lead - 0x81) * 2 + 0x21;
  int32_t cell = 0;
  if (trail >= 0x9F) {
    ++row;
    cell = trail - 0x9F + 0x21;
  } else {
    cell = trail - 0x40 + 0x21 - (trail > 0x7F ? 1 : 0);
  }
  return row << 8 | cell;
}
