// UTF-8 and Shift_JIS decoding: each case is a string of bytes and the characters it gives.
// The bytes live in a buffer of exactly their length, so AddressSanitizer sees any read past it.
extern "C" {
#include "fontrel.h"
}

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Decodes byte strings one character at a time and compares the codes with the expected ones. Two
// parameterized suites, one for UTF-8 and one for Shift_JIS, pass their cases to Decode, which
// takes the decoder as a function pointer, so a plain decoder and its _P twin are held to the same
// codes.
constexpr uint16_t kBad = FONTREL_REPLACEMENT;

struct DecodeCase {
  const char *name;
  // A string and not a char pointer, since a case may hold a NUL: std::string("\0a", 2) keeps both
  // bytes.
  std::string bytes;
  std::vector<uint16_t> codes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DecodeCase &value, std::ostream *out) { *out << value.name; }

std::vector<uint16_t> Decode(const std::string &bytes,
                             uint16_t (*next)(const char **, const char *)) {
  // A std::string keeps a NUL behind its bytes, where a read one past the end would go unnoticed;
  // this copy has none.
  const std::vector<char> exact(bytes.begin(), bytes.end());
  const char *text = exact.data();
  const char *const end = text + exact.size();
  std::vector<uint16_t> codes;
  while (text != end) {
    const char *before = text;
    codes.push_back(next(&text, end));
    // Each call must take at least one byte and not pass the end, or the loop's test for equality
    // might never come true.
    if (text <= before || text > end) {
      ADD_FAILURE() << "the decoder moved from " << (before - exact.data()) << " to "
                    << (text - exact.data());
      break;
    }
  }
  return codes;
}

class Utf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Test, GivesTheCharacters) {
  EXPECT_EQ(Decode(GetParam().bytes, fontrel_utf8_next), GetParam().codes);
  // From program memory (plain memory on the host) the same, nothing read past the end either.
  EXPECT_EQ(Decode(GetParam().bytes, fontrel_utf8_next_P), GetParam().codes);
}

// E4 BA 9C gives 0x4000 + 0x3A * 0x40 + 0x1C = 0x4E9C. A sequence cut short gives one replacement
// for the bytes taken, and the byte that cuts it is decoded afresh: E4 BA 41 is kBad, then 0x41.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    testing::Values(
        DecodeCase{"Ascii", "A~\n", {0x41, 0x7E, 0x0A}},
        DecodeCase{"TwoBytes", "\xC2\xA5\xDF\xBF", {0xA5, 0x7FF}},
        DecodeCase{"ThreeBytes", "\xE4\xBA\x9C\xE3\x80\x80", {0x4E9C, 0x3000}},
        DecodeCase{"LowestAndHighest", "\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
        DecodeCase{"HalfWidthKatakana", "\xEF\xBD\xA1\xEF\xBE\x9F", {0xFF61, 0xFF9F}},
        DecodeCase{"FourBytesAreOneReplacement", "a\xF0\x9F\x98\x80z", {0x61, kBad, 0x7A}},
        DecodeCase{"OverlongTwoBytes", "\xC0\xAF\xC1\xBF", {kBad, kBad}},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF\xE0\x9F\xBF", {kBad, kBad}},
        DecodeCase{"Surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\x9F\xBF", {kBad, kBad, 0xD7FF}},
        DecodeCase{"StrayContinuations", "\x80\xBFx", {kBad, kBad, 0x78}},
        DecodeCase{"BytesThatStartNothing", "\xF8\xFF", {kBad, kBad}},
        DecodeCase{"CutByTheEnd", "a\xE4\xBA", {0x61, kBad}},
        DecodeCase{"CutByTheEndAfterTheLead", "\xE4", {kBad}},
        DecodeCase{"FourBytesCutByTheEnd", "\xF0\x9F\x98", {kBad}},
        DecodeCase{"CutByAnotherCharacter",
                   "\xE4\xBA"
                   "A\xC2"
                   "B",
                   {kBad, 0x41, kBad, 0x42}},
        DecodeCase{"NulIsACharacter", std::string("\0a", 2), {0x00, 0x61}}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return info.param.name; });

class ShiftJisTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(ShiftJisTest, GivesTheCodes) {
  EXPECT_EQ(Decode(GetParam().bytes, fontrel_sjis_next), GetParam().codes);
  EXPECT_EQ(Decode(GetParam().bytes, fontrel_sjis_next_P), GetParam().codes);
}

// A double-byte code is the lead byte times 256 plus the trail: 88 9F is 0x889F. A wrong trail
// costs only the lead, so 88 7F is kBad and then 0x7F.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftJisTest,
    testing::Values(DecodeCase{"SingleBytes", "A\xB1\xDF", {0x41, 0xB1, 0xDF}},
                    DecodeCase{"DoubleBytes", "\x88\x9F\x81\x40\xEA\xA4", {0x889F, 0x8140, 0xEAA4}},
                    DecodeCase{"LastLeadAndTrail", "\xFC\xFC", {0xFCFC}},
                    DecodeCase{"TrailOutOfRange", "\x88\x7F\x88\x3F", {kBad, 0x7F, kBad, 0x3F}},
                    DecodeCase{"CutByTheEnd", "A\x88", {0x41, kBad}}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return info.param.name; });

} // namespace
