/*
 * Runs a table of texts through ParseWholeNumber, which accepts plain digits whose value lies
 * within two inclusive bounds and otherwise gives no value.
 */
#include "text/WholeNumber.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
  const char *text;
  int low;
  int high;
  std::optional<int> expected;
};

// Leading zeros are allowed up to the digit count of the upper bound: "01" passes for 1-16, while
// "016" fails although its value would fit.
constexpr NumberCase kCases[] = {
    {"1", 1, 16, 1},
    {"16", 1, 16, 16},
    {"01", 1, 16, 1},
    {"0", 1, 16, std::nullopt},
    {"17", 1, 16, std::nullopt},
    {"016", 1, 16, std::nullopt}, // more digits than 16 has
    {"", 1, 16, std::nullopt},
    {"+1", 1, 16, std::nullopt},
    {"-1", 0, 16, std::nullopt},
    {" 1", 1, 16, std::nullopt},
    {"2x", 1, 16, std::nullopt},
    {"0", 0, 255, 0},
    {"255", 0, 255, 255},
    {"256", 0, 255, std::nullopt},
    {"9999", 0, 9999, 9999},
    {"99999999999", 0, 9999, std::nullopt}, // would overflow an int
};

TEST(WholeNumber, DigitsOnlyWithinTheRange) {
  for (const NumberCase &c : kCases) {
    EXPECT_EQ(ParseWholeNumber(c.text, c.low, c.high), c.expected)
        << "'" << c.text << "' in " << c.low << "-" << c.high;
  }
}

} // namespace
