/*
 * Checks the prefix comparison against one table, first for the exact difference and then for the
 * yes-or-no question built on it. Differences are keyword minus line: for "startchar" that is 83 -
 * 115 = -32.
 */
#include "text/ComparePrefix.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct PrefixCase {
  const char *line;
  const char *keyword;
  int n;
  int expected;
};

constexpr PrefixCase kCases[] = {
    {"STARTCHAR 2121", "STARTCHAR", 9, 0},
    {"STARTCHARX", "STARTCHAR", 9, 0},
    {"BBX 12 12 0 -2", "BBX", 3, 0},
    {"BB", "BBX", 3, 'X'}, // differs at the line's terminating zero
    {"", "BBX", 3, 'B'},   // an empty line
    {"startchar", "STARTCHAR", 9, 'S' - 's'},
    {"BBY", "BBX", 3, 'X' - 'Y'},
    {"\xe3\x81\x82", "BBX", 3, 'B' - static_cast<signed char>('\xe3')}, // bytes taken as signed
    {"ABC", "XYZ", 0, 0},                                               // no characters compared
};

TEST(ComparePrefix, GivesKeywordMinusLineAtTheFirstDifference) {
  for (const PrefixCase &c : kCases) {
    EXPECT_EQ(ComparePrefix(c.line, c.keyword, c.n), c.expected) << c.line << " / " << c.keyword;
  }
}

TEST(ComparePrefix, BeginsWithKeywordAsksWhetherItIsZero) {
  for (const PrefixCase &c : kCases) {
    // BeginsWithKeyword is given no length, so cases whose n isn't the keyword's full length are
    // skipped, such as "XYZ" with n 0.
    if (static_cast<int>(std::strlen(c.keyword)) != c.n) {
      continue;
    }
    EXPECT_EQ(BeginsWithKeyword(c.line, c.keyword), c.expected == 0) << c.line;
  }
}

} // namespace
