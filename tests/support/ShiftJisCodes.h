#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

// The JIS code of a Shift_JIS double-byte code, by the published conversion (the inverse of
// JisToSjis, written out here for the tests to check against).
inline int32_t JisOfShiftJis(int32_t sjis) {
  const int32_t lead = sjis >> 8;
  const int32_t trail = sjis & 0xFF;
  const int32_t pair = lead - (lead <= 0x9F ? 0x70 : 0xB0);
  if (trail >= 0x9F) {
    return (2 * pair + 0x00) * 256 + (trail - 0x7E);
  }
  return (2 * pair - 1) * 256 + (trail - (trail >= 0x80 ? 0x20 : 0x1F));
}

// The double-byte characters of glibc's SHIFT_JIS charmap ("<U4E9C>     /x88/x9f     name"), a
// source apart from the C library's converter the built-in mapping is made from: Shift_JIS code
// to Unicode value.
inline std::map<int32_t, int32_t> CharmapDoubleBytes() {
  std::ifstream charmap(FONTREL_SHIFT_JIS_CHARMAP);
  std::map<int32_t, int32_t> unicodeOfSjis;
  std::string line;
  while (std::getline(charmap, line)) {
    unsigned unicode = 0;
    unsigned lead = 0;
    unsigned trail = 0;
    if (std::sscanf(line.c_str(), "<U%x> /x%2x/x%2x", &unicode, &lead, &trail) == 3) {
      unicodeOfSjis[static_cast<int32_t>(lead << 8 | trail)] = static_cast<int32_t>(unicode);
    }
  }
  return unicodeOfSjis;
}
