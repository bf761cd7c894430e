#pragma once

#include "codes/JisX0208.h"

#include <cstdint>

// A half-width glyph's code: one byte.
inline bool IsSingleByteCode(int32_t code) { return code >= 0 && code <= 0xFF; }

// The JIS X 0208 rows past the binary's last Shift_JIS range.
inline bool IsBeyondBinaryRows(int32_t code) { return (code >> 8) >= 0x75; }
