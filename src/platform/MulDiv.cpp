/*
 * Scales an integer by a ratio: magnitudes are rounded first and the sign restored afterwards, so
 * 5 * -1 / 2 becomes (5 + 1) / 2 = 3, then -3.
 */
#include "platform/Win32.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) {
    return -1;
  }
  const int64_t product = static_cast<int64_t>(number) * numerator;
  const int64_t divisor = std::llabs(denominator);
  const int64_t rounded = (std::llabs(product) + divisor / 2) / divisor;
  const int64_t result = (product < 0) != (denominator < 0) ? -rounded : rounded;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
    return -1;
  }
  return static_cast<int>(result);
}
