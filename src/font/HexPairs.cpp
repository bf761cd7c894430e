#include "font/HexPairs.h"

namespace {

constexpr int DigitValue(int c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                : -1;
}

} // namespace

// Indexed by the first character in the low byte and the second in the high byte.
constexpr std::array<uint16_t, 65536> kHexPairValue = [] {
  std::array<uint16_t, 65536> values{};
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const int high = DigitValue(first);
      const int low = DigitValue(second);
      values[first | second << 8] =
          high < 0 || low < 0 ? kNotAHexPair : static_cast<uint16_t>(high << 4 | low);
    }
  }
  return values;
}();
