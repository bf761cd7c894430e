/*
 * Runs one table of awkward strings through the number scanners and parsers and holds each result
 * against what the C library makes of the same text, so sscanf, strtol, atoi and atof act as the
 * specification. The library gets a C string and stops at a zero character, while the functions
 * under test get the whole std::string and must stop there too. The last test has no library
 * reference: it passes views into a longer run of digits and states the expected numbers itself.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

// Inputs for every scanner: white space, signs, the 0x prefix, overflow at 32 and 64 bits,
// stray characters, a zero character inside the text.
const std::string kInputs[] = {
    "",
    " ",
    "0",
    "1",
    "-1",
    "+1",
    "-",
    "+",
    "+-1",
    "- 1",
    "0x",
    "0X",
    "0x1A",
    "0X1a",
    "-0x1a",
    "+0x7F",
    "0xg",
    "0x-1",
    "00x1",
    "x1",
    "  \t\n\v\f\r 7f",
    "7fffffff",
    "80000000",
    "ffffffff",
    "100000000",
    "ffffffffffffffff",
    "fffffffffffffffff",
    "-ffffffffffffffff",
    "-fffffffffffffffff",
    "-10000000000000000",
    "123456789abcdef0123",
    "zz",
    "12zz",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "4294967295",
    "4294967308",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "99999999999999999999999",
    "-99999999999999999999999",
    "1e5",
    "1.5",
    "-0.25",
    ".5",
    "0x1p3",
    "inf",
    "-Infinity",
    "nan",
    "FFF0",
    " 3021",
    "  12 12 0 -2",
    "999999999",
    "1000000000",
    "0123456789abcdef",
    "0123456789abcdef0",
    "fc",
    "2121\t0x3000",
    "12\0"s
    "34",
    "\0"s
    "12",
};

// Makes a failing input readable in the test log: a tab is shown as \x09, and a zero character
// does not cut the message short.
std::string Shown(const std::string &text) {
  std::string shown;
  for (char c : text) {
    if (c >= ' ' && c <= '~') {
      shown += c;
    } else {
      char escaped[8];
      // The cast keeps bytes of 0x80 and above at two hex digits. A negative char would be widened
      // to eight digits and no longer fit the buffer.
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      shown += escaped;
    }
  }
  return "\"" + shown + "\"";
}

// What sscanf makes of the text with a "%x%n" or "%d%n" format.
ScannedNumber WithSscanf(const std::string &text, const char *format) {
  int value = 0;
  int consumed = 0;
  // %n does not count as a conversion, so success is exactly 1. Text without a number gives 0 and
  // empty text gives EOF; both end as the default result.
  if (std::sscanf(text.c_str(), format, &value, &consumed) != 1) {
    return {};
  }
  return {true, value, static_cast<std::size_t>(consumed)};
}

void ExpectSame(const ScannedNumber &actual, const ScannedNumber &expected,
                const std::string &text) {
  EXPECT_EQ(actual.converted, expected.converted) << Shown(text);
  // After a failed conversion the value and the consumed length are left open, so a scanner may
  // return anything there.
  if (expected.converted) {
    EXPECT_EQ(actual.value, expected.value) << Shown(text);
    EXPECT_EQ(actual.consumed, expected.consumed) << Shown(text);
  }
}

// Both the inline scan (for blanks and plain digits) and the full one it falls back to.
TEST(NumberText, ScanHexMatchesSscanf) {
  for (const std::string &text : kInputs) {
    ExpectSame(ScanHex(text), WithSscanf(text, "%x%n"), text);
    ExpectSame(ScanHexInGeneral(text), WithSscanf(text, "%x%n"), text);
  }
}

TEST(NumberText, ScanDecimalMatchesSscanf) {
  for (const std::string &text : kInputs) {
    ExpectSame(ScanDecimal(text), WithSscanf(text, "%d%n"), text);
    ExpectSame(ScanDecimalInGeneral(text), WithSscanf(text, "%d%n"), text);
  }
}

TEST(NumberText, ParseHexClampedMatchesStrtolClampedToInt32) {
  for (const std::string &text : kInputs) {
    const long full = std::strtol(text.c_str(), nullptr, 16);
    // Where long has 64 bits, "80000000" reads as 2147483648 and is clamped to 2147483647.
    // Seventeen f digits first saturate at LONG_MAX and then clamp to the same number.
    const long clamped = full < INT32_MIN ? INT32_MIN : (full > INT32_MAX ? INT32_MAX : full);
    EXPECT_EQ(ParseHexClamped(text), clamped) << Shown(text);
  }
}

TEST(NumberText, ParseAtoiMatchesAtoi) {
  for (const std::string &text : kInputs) {
    EXPECT_EQ(ParseAtoi(text), std::atoi(text.c_str())) << Shown(text);
  }
}

TEST(NumberText, ParseAtofMatchesAtof) {
  for (const std::string &text : kInputs) {
    const double expected = std::atof(text.c_str());
    const double actual = ParseAtof(text);
    // NaN is unequal even to itself and has many bit patterns, so being NaN is enough here.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << Shown(text);
    } else {
      // Comparing the bytes is stricter than ==, which would accept a zero of the wrong sign.
      EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << Shown(text);
    }
  }
}

TEST(NumberText, ScanningStopsAtTheEndOfTheView) {
  // More digits follow directly behind these views, so a scanner that read past the end would
  // return 0x123456 instead of 0x12. The empty view at the end still points at a digit and must
  // not convert.
  const std::string_view digits = "123456";
  EXPECT_EQ(ScanHex(digits.substr(0, 2)).value, 0x12);
  EXPECT_EQ(ScanHex(digits.substr(0, 2)).consumed, 2u);
  EXPECT_EQ(ScanDecimal(digits.substr(0, 3)).value, 123);
  EXPECT_EQ(ParseHexClamped(digits.substr(0, 1)), 1);
  EXPECT_EQ(ParseAtoi(digits.substr(0, 4)), 1234);
  EXPECT_EQ(ParseAtof(digits.substr(0, 2)), 12.0);
  EXPECT_FALSE(ScanHex(digits.substr(0, 0)).converted);
}

} // namespace
