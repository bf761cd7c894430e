/*
 * Looks characters up in the arrays generated at build time, by grid position from JIS and by
 * binary search from Unicode, and fills a whole Unicode to Shift_JIS table from them.
 */
#include "codes/JisX0208Mapping.h"

#include "codes/JisToSjis.h"
#include "codes/JisX0208.h"
#include "codes/JisX0208MappingData.h"

#include <algorithm>
#include <iterator>

namespace {

// Needs a valid JIS X 0208 code: 0x2121 gives 0, 0x2221 gives 94 and 0x7E7E gives 8835, the last
// place.
std::size_t GridIndex(int32_t jis) {
  return static_cast<std::size_t>(((jis >> 8) - 0x21) * 94 + ((jis & 0xFF) - 0x21));
}

} // namespace

uint16_t UnicodeOfJisX0208(int32_t jis) {
  return IsJisX0208Code(jis) ? kUnicodeOfJisX0208[GridIndex(jis)] : 0;
}

int32_t JisX0208OfUnicode(uint32_t unicode) {
  const uint16_t *const end = std::end(kUnicodeInOrder);
  // The search compares the full 32 bits, so a value above 0xFFFF reaches the end instead of
  // matching a shortened one.
  const uint16_t *const found = std::lower_bound(std::begin(kUnicodeInOrder), end, unicode);
  if (found == end || *found != unicode) {
    return 0;
  }
  return kJisX0208OfUnicodeInOrder[found - std::begin(kUnicodeInOrder)];
}

void FillBuiltinUnicodeTable(UnicodeTable &table) {
  table.fill(0);
  for (std::size_t i = 0; i < kJisX0208Characters; ++i) {
    table[kUnicodeInOrder[i]] = static_cast<uint16_t>(JisToSjis(kJisX0208OfUnicodeInOrder[i]));
  }
}
