#include "codes/JisToSjis.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
  int32_t jis;
  int32_t sjis;
};

// Valid codes at the edges of rows, cells and the two lead bases.
constexpr CodeCase kValidCodes[] = {
    {0x0041, 0x0041}, {0x00FF, 0x00FF}, {0x2121, 0x8140}, {0x2122, 0x8141}, {0x215F, 0x817E},
    {0x2160, 0x8180}, {0x217E, 0x819E}, {0x2221, 0x819F}, {0x227E, 0x81FC}, {0x2321, 0x8240},
    {0x3021, 0x889F}, {0x5E7E, 0x9FFC}, {0x5F21, 0xE040}, {0x7426, 0xEAA4}, {0x7E7E, 0xEFFC},
};

// Codes outside the 94 x 94 grid go through the same arithmetic unchecked.
constexpr CodeCase kInvalidCodes[] = {
    {0x0100, 0x711F}, {0x1E21, 0x809F}, {0x1EFF, 0x817C}, {0x1F00, 0x801F}, {0x2100, 0x811F},
    {0x2120, 0x813F}, {0x217F, 0x819F}, {0x2200, 0x817D}, {0x7F21, 0xF040}, {0xFFFF, 0x1311E},
    {-1, -1},         {0x7F, 0x7F},     {255, 255},       {256, 0x711F},    {INT32_MIN, INT32_MIN},
};

TEST(JisToSjis, ValidCodesGiveTheirShiftJisCodes) {
  for (const CodeCase &c : kValidCodes) {
    EXPECT_EQ(JisToSjis(c.jis), c.sjis) << std::hex << c.jis;
  }
}

TEST(JisToSjis, InvalidCodesFollowTheSameArithmetic) {
  for (const CodeCase &c : kInvalidCodes) {
    EXPECT_EQ(JisToSjis(c.jis), c.sjis) << std::hex << c.jis;
  }
}

// The published conversion, written independently for every code of the grid.
int32_t StandardShiftJis(int32_t row, int32_t cell) {
  const int32_t lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
  int32_t trail;
  if (row % 2 == 1) {
    trail = cell + (cell <= 0x5F ? 0x1F : 0x20);
  } else {
    trail = cell + 0x7E;
  }
  return lead * 256 + trail;
}

TEST(JisToSjis, AgreesWithTheStandardOnTheWholeGrid) {
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      const int32_t sjis = JisToSjis(row * 256 + cell);
      ASSERT_EQ(sjis, StandardShiftJis(row, cell)) << std::hex << row << cell;
      ASSERT_NE(sjis & 0xFF, 0x7F);
    }
  }
}

TEST(JisToSjis, SingleBytesThenTheGridAscendStrictly) {
  int32_t previous = -1;
  for (int32_t code = 0; code < 256; ++code) {
    ASSERT_GT(JisToSjis(code), previous);
    previous = JisToSjis(code);
  }
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      ASSERT_GT(JisToSjis(row * 256 + cell), previous) << std::hex << row << cell;
      previous = JisToSjis(row * 256 + cell);
    }
  }
}

TEST(JisToSjis, NoCodeFrom256UpGivesTrailByte7F) {
  for (int32_t code = 256; code <= 0xFFFF; ++code) {
    ASSERT_NE(JisToSjis(code) & 0xFF, 0x7F) << std::hex << code;
  }
}

// SjisToJis undoes JisToSjis on every code of the grid, and takes nothing that is no double-byte
// Shift_JIS code of it.
TEST(SjisToJis, UndoesJisToSjisAndRefusesTheRest) {
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      ASSERT_EQ(SjisToJis(JisToSjis(row * 256 + cell)), row * 256 + cell)
          << std::hex << row << cell;
    }
  }
  for (const int32_t sjis : {0x41, 0x8100, 0x813F, 0x817F, 0x81FD, 0xA040, 0xDFFF, 0xF040, -1}) {
    EXPECT_EQ(SjisToJis(sjis), -1) << std::hex << sjis;
  }
}

} // namespace
