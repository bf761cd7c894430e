#pragma once

#include "codes/UnicodeTable.h"

#include <cstdint>

// The JIS X 0208 <-> Unicode mapping built into Fontrel: the 6879 characters of the JIS X 0208
// mapping text, so that fonts and text in Unicode need no mapping file.

// The Unicode value of a JIS X 0208 code (row byte high, cell byte low); 0 for any other value and
// for the empty places of the grid.
uint16_t UnicodeOfJisX0208(int32_t jis);

// The JIS X 0208 code of a Unicode value; 0 when JIS X 0208 has no such character.
int32_t JisX0208OfUnicode(uint32_t unicode);

// The table the mapping text gives, entry for entry: each character's Shift_JIS code at its
// Unicode value, 0 everywhere else.
void FillBuiltinUnicodeTable(UnicodeTable &table);
