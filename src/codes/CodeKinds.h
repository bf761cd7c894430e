#pragma once

#include "codes/JisX0208.h"

#include <cstdint>

// A half-width glyph's code: one byte.
inline bool IsSingleByteCode(int32_t code) { return code >= 0 && code <= 0xFF; }

// The row byte of a double-byte JIS code.
inline int32_t JisRow(int32_t code) { return code >> 8; }
