// Drawing at and beyond the four edges: the visible part lands as it would on a larger panel,
// and nothing outside the panel's buffer changes.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const BdfGlyph &Kanji() {
  // 亜 has ink in every outer row and column of its cell but the first and last.
  for (const BdfGlyph &glyph : ShinonomeGlyphs("shnmk12")) {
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

void PrintTo(const PanelSize &value, std::ostream *out) {
  *out << value.width << "x" << value.height;
}

class ClippingTest : public testing::TestWithParam<PanelSize> {};

TEST_P(ClippingTest, EveryPositionAroundThePanel) {
  const auto [width, height] = GetParam();
  const TestSubset subset(
      {&Kanji()}, [](const BdfGlyph &) { return 0x4E9C; }, 12);
  fontrel_glyph glyph;
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 0x4E9C, &glyph));
  for (const uint8_t mode : {FONTREL_SET, FONTREL_CLEAR}) {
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

INSTANTIATE_TEST_SUITE_P(Panels, ClippingTest,
                         testing::Values(PanelSize{128, 64}, PanelSize{13, 16}, PanelSize{5, 8},
                                         PanelSize{1, 24}),
                         [](const testing::TestParamInfo<PanelSize> &info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST(Clipping, PositionsFarOutsideAndEmptyPanelsDrawNothing) {
  const TestSubset subset(
      {&Kanji()}, [](const BdfGlyph &) { return 1; }, 12);
  fontrel_glyph glyph;
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 1, &glyph));
  for (const auto &[x, y] : {std::pair<int, int>{-32768, -32768},
                             {32767, 32767},
                             {-32768, 0},
                             {0, -32768},
                             {32767, 0},
                             {0, 32767},
                             {-12, 0},
                             {0, -12}}) {
    GuardedPanel panel(128, 64);
    EXPECT_EQ(fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 &glyph, FONTREL_SET),
              12);
    EXPECT_EQ(panel.Bytes(), std::vector<uint8_t>(1024, 0)) << x << "," << y;
    EXPECT_TRUE(panel.GuardsIntact());
  }
  for (const auto &[width, height] :
       {std::pair<int, int>{0, 64}, {128, 0}, {128, 7}, {-5, 64}, {128, -8}}) {
    GuardedPanel panel(std::max(width, 0), std::max(height, 0));
    panel.Panel().width = static_cast<int16_t>(width);
    panel.Panel().height = static_cast<int16_t>(height);
    fontrel_draw_glyph(&panel.Panel(), 0, 0, &glyph, FONTREL_SET);
    EXPECT_TRUE(panel.GuardsIntact()) << width << "x" << height;
  }
}

} // namespace
