#pragma once

#include <cstdint>

// A JIS X 0208 code: row byte and cell byte both 0x21-0x7E.
inline bool IsJisX0208Code(int32_t code) {
  const int32_t row = code >> 8;
  const int32_t cell = code & 0xFF;
  return code >= 0 && code <= 0xFFFF && row >= 0x21 && row <= 0x7E && cell >= 0x21 && cell <= 0x7E;
}
