#include "codes/JisX0208.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The grid as it is defined: a row byte and a cell byte, each 0x21-0x7E, and nothing above them.
bool OnTheGrid(int64_t code) {
  const int64_t row = code / 256;
  const int64_t cell = code % 256;
  return code >= 0 && code < 65536 && row >= 0x21 && row <= 0x7E && cell >= 0x21 && cell <= 0x7E;
}

TEST(IsJisX0208Code, AgreesWithTheGridAroundItAndAtTheExtremes) {
  for (int32_t code = -0x20000; code <= 0x30000; ++code) {
    ASSERT_EQ(IsJisX0208Code(code), OnTheGrid(code)) << std::hex << code;
  }
  for (const int32_t code : {INT32_MIN, INT32_MIN + 0x2121, -0x2121, 0x7E7E + 0x10000,
                             0x7E7E + 0x1000000, INT32_MAX - 0x8181, INT32_MAX}) {
    EXPECT_EQ(IsJisX0208Code(code), OnTheGrid(code)) << std::hex << code;
  }
}

} // namespace
