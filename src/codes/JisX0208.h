#pragma once

#include <cstdint>

// A JIS X 0208 code: row byte and cell byte both 0x21-0x7E.
// Both bytes are measured from 0x21 in one subtraction: a cell byte below 0x21 borrows, which
// leaves its byte of the difference above 0x5D, and anything past the two bytes leaves the
// difference above 0x5DFF. Inline and branch-free: every glyph of a font is asked.
inline bool IsJisX0208Code(int32_t code) {
  const uint32_t fromFirst = static_cast<uint32_t>(code) - 0x2121u;
  return fromFirst <= 0x5DFFu && (fromFirst & 0xFFu) <= 0x5Du;
}
