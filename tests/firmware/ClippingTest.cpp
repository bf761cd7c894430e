// Drawing at and beyond the four edges: the visible part lands as it would on a larger panel,
// and nothing outside the panel's buffer changes.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

// Looks the glyph up by its JIS code, 0x3021, not by Unicode; the tests choose for themselves
// which code the subset files it under. It throws when the font lacks the glyph, so a wrong font
// file fails the test.
const BdfGlyph &Kanji() {
  // 亜 has ink in every outer row and column of its cell but the first and last.
  for (const BdfGlyph &glyph : FontGlyphs("shnmk12")) {
    if (glyph.code == 0x3021) {
      return glyph;
    }
  }
  throw std::runtime_error("no 3021");
}

struct PanelSize {
  int width;
  int height;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of PanelSize.
void PrintTo(const PanelSize &value, std::ostream *out) {
  *out << value.width << "x" << value.height;
}

class ClippingTest : public testing::TestWithParam<PanelSize> {};

// The ranges run from wholly outside, across each edge, to wholly outside again. The 12-dot glyph
// shows one column at x = -11 and none at -12, and the loop begins one further out, at -13.
TEST_P(ClippingTest, EveryPositionAroundThePanel) {
  const auto [width, height] = GetParam();
  const TestSubset subset(
      {&Kanji()}, [](const BdfGlyph &) { return 0x4E9C; }, 12);
  fontrel_glyph glyph;
  // An assertion, not an expectation: the loops below must not draw from a glyph that was never
  // filled in.
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 0x4E9C, &glyph));
  for (const uint8_t mode : {FONTREL_SET, FONTREL_CLEAR}) {
    // Setting pixels shows only on dark paper and clearing them only on lit paper, so each mode
    // starts from the opposite state.
    const uint8_t paper = mode == FONTREL_SET ? 0x00 : 0xFF;
    for (int y = -14; y <= height + 1; ++y) {
      for (int x = -13; x <= width + 1; ++x) {
        GuardedPanel panel(width, height, paper);
        ExpectedPanel expected(width, height, paper);
        PutGlyph(expected, Kanji(), x, y, mode == FONTREL_SET);
        fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x), static_cast<int16_t>(y), &glyph,
                           mode);
        ASSERT_TRUE(panel.GuardsIntact()) << x << "," << y;
        ASSERT_EQ(panel.Bytes(), expected.Bytes())
            << "at " << x << "," << y << " mode " << int(mode) << "\n"
            << PanelPicture(panel.Bytes(), width, height);
      }
    }
  }
}

// 5x8 is smaller than the glyph both ways, so opposite edges cut it at once; 13x13 has the only
// height here that is not a multiple of eight.
INSTANTIATE_TEST_SUITE_P(Panels, ClippingTest,
                         testing::Values(PanelSize{128, 64}, PanelSize{13, 16}, PanelSize{5, 8},
                                         PanelSize{1, 24}, PanelSize{13, 13}),
                         [](const testing::TestParamInfo<PanelSize> &info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// A glyph as wide as fontrel-cli takes them, 32 by 24 dots: its sides, both diagonals and every
// third row across the columns past 24, where a glyph was once cut.
BdfGlyph WidestGlyph() {
  BdfGlyph glyph;
  glyph.width = 32;
  glyph.height = 24;
  for (int r = 0; r < glyph.height; ++r) {
    // Bit 31 is the leftmost column. Row 1 gives 0x80000001 | 0x40000000 | 0x2 = 0xC0000003: both
    // sides, and each diagonal one column in.
    uint32_t bits = 0x80000001u | 0x80000000u >> r | 1u << r;
    if (r % 3 == 0) {
      bits |= 0xFFu;
    }
    // Eight hex digits for 32 columns, and the terminator; a shorter buffer would lose the last
    // digits.
    char row[9];
    std::snprintf(row, sizeof row, "%08X", bits);
    glyph.rows.emplace_back(row);
  }
  return glyph;
}

TEST(Clipping, TheWidestGlyphWholeAtEveryPosition) {
  const BdfGlyph widest = WidestGlyph();
  const TestSubset subset(
      {&widest}, [](const BdfGlyph &) { return 1; }, 24);
  fontrel_glyph glyph;
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 1, &glyph));
  constexpr int kWidth = 40;
  constexpr int kHeight = 32;
  for (const uint8_t mode : {FONTREL_SET, FONTREL_CLEAR}) {
    const uint8_t paper = mode == FONTREL_SET ? 0x00 : 0xFF;
    for (int y = -25; y <= kHeight; ++y) {
      for (int x = -33; x <= kWidth; ++x) {
        GuardedPanel panel(kWidth, kHeight, paper);
        ExpectedPanel expected(kWidth, kHeight, paper);
        PutGlyph(expected, widest, x, y, mode == FONTREL_SET);
        // The advance is the full 32 even where the glyph is cut or out of sight, so text after it
        // keeps its place.
        ASSERT_EQ(fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x),
                                     static_cast<int16_t>(y), &glyph, mode),
                  32);
        ASSERT_TRUE(panel.GuardsIntact()) << x << "," << y;
        ASSERT_EQ(panel.Bytes(), expected.Bytes())
            << "at " << x << "," << y << " mode " << int(mode) << "\n"
            << PanelPicture(panel.Bytes(), kWidth, kHeight);
      }
    }
  }
}

TEST(Clipping, PositionsFarOutsideAndEmptyPanelsDrawNothing) {
  const TestSubset subset(
      {&Kanji()}, [](const BdfGlyph &) { return 1; }, 12);
  fontrel_glyph glyph;
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 1, &glyph));
  for (const auto &[x, y] : FarPositions()) {
    GuardedPanel panel(128, 64);
    EXPECT_EQ(fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 &glyph, FONTREL_SET),
              12);
    // 128 x 64 pixels at eight to a byte are 1024 bytes, all still dark.
    EXPECT_EQ(panel.Bytes(), std::vector<uint8_t>(1024, 0)) << x << "," << y;
    EXPECT_TRUE(panel.GuardsIntact());
  }
  // A panel of no rows or columns, however it says so, from every position the glyph could
  // reach it: a negative height once drew on the rows above.
  for (const auto &[width, height] : {std::pair<int, int>{0, 64},
                                      {128, 0},
                                      {128, 7},
                                      {-5, 64},
                                      {128, -8},
                                      {128, -1},
                                      {-128, -64},
                                      {128, -32768}}) {
    for (int y = -30; y <= 2; ++y) {
      for (const int x : {-13, -1, 0, 5}) {
        // The buffer needs sizes of at least zero, so it is made with negatives raised to 0, and
        // the panel's own fields are then overwritten with the sizes under test.
        GuardedPanel panel(std::max(width, 0), std::max(height, 0));
        panel.Panel().width = static_cast<int16_t>(width);
        panel.Panel().height = static_cast<int16_t>(height);
        fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x), static_cast<int16_t>(y), &glyph,
                           FONTREL_SET);
        // Only the guards are compared here: what matters is that no write lands outside the
        // buffer.
        ASSERT_TRUE(panel.GuardsIntact()) << width << "x" << height << " at " << x << "," << y;
      }
    }
  }
}

} // namespace
