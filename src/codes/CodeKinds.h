#pragma once

#include <cstdint>

// A half-width glyph's code: one byte.
inline bool IsSingleByteCode(int32_t code) { return code >= 0 && code <= 0xFF; }

// A JIS X 0208 code: row byte and cell byte both 0x21-0x7E.
inline bool IsJisX0208Code(int32_t code) {
  const int32_t row = code >> 8;
  const int32_t cell = code & 0xFF;
  return code >= 0 && code <= 0xFFFF && row >= 0x21 && row <= 0x7E && cell >= 0x21 && cell <= 0x7E;
}

// The row byte of a double-byte JIS code.
inline int32_t JisRow(int32_t code) { return code >> 8; }
