#pragma once

#include <cstdint>

// Shift_JIS code of a JIS X 0208 code (row byte high, cell byte low). Codes below 256, negative
// ones included, come back unchanged; every other value goes through the same arithmetic
// unchecked, so invalid codes give well-defined but meaningless results.
int32_t JisToSjis(int32_t code);
