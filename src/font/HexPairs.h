#pragma once

#include <array>
#include <cstdint>
#include <cstring>

// Two hexadecimal digit characters read at once: the byte they write, looked up by the two
// characters as they lie in memory.
inline constexpr uint16_t kNotAHexPair = 0x100; // either character is no hexadecimal digit
extern const std::array<uint16_t, 65536> kHexPairValue;

// The byte written by the two characters at text (both readable), or a value with kNotAHexPair
// set.
inline uint16_t HexPairAt(const char *text) {
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first character is the low byte");
  uint16_t pair;
  std::memcpy(&pair, text, 2);
  return kHexPairValue[pair];
}
