#pragma once

#include <cstdint>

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
