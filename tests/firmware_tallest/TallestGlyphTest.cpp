// The library built for the tallest glyphs it allows (FONTREL_MAX_HEIGHT at its largest), where
// the box of a missing character takes more than 255 bytes: the text calls' glyph buffer is
// counted in a type that holds that, and the box is drawn whole, with nothing written past it
// (AddressSanitizer watches the stack).
extern "C" {
#include "fontrel.h"
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

static_assert(FONTREL_MAX_HEIGHT == FONTREL_LARGEST_MAX_HEIGHT, "built at the largest height");
static_assert(FONTREL_SQUARE_BYTES(FONTREL_MAX_HEIGHT) > 255, "a box larger than a byte counts");
static_assert(sizeof(fontrel_glyph_size) == 2, "sizes of two bytes");

constexpr int kSize = FONTREL_MAX_HEIGHT;
constexpr int kWidth = 2 * kSize + 8;
constexpr int kHeight = 64;

// The box's pixel (c, r), from its description: the outline of columns and rows 1 to size - 2,
// drawn as every glyph is, cut past FONTREL_MAX_WIDTH columns.
bool BoxPixel(int c, int r) {
  const bool inside = c >= 1 && c <= kSize - 2 && c < FONTREL_MAX_WIDTH && r >= 1 && r <= kSize - 2;
  return inside && (c == 1 || c == kSize - 2 || r == 1 || r == kSize - 2);
}

TEST(TallestGlyph, AMissingCharacterOfTheTallestFontIsItsWholeBox) {
  // A subset without glyphs, as tall as the library allows: every character is the box.
  const uint16_t codes[1] = {0};
  const uint16_t starts[1] = {0};
  const uint8_t *const chunks[1] = {nullptr};
  const fontrel_subset font = {codes, starts, chunks, 0, 0, static_cast<uint8_t>(kSize)};
  std::vector<uint8_t> panel(kWidth * kHeight / 8 + 64, 0xA5);
  std::fill_n(panel.begin(), kWidth * kHeight / 8, 0);
  const fontrel_panel target = {panel.data(), kWidth, kHeight};
  const std::string text = "AB";

  const int16_t end = fontrel_subset_draw_utf8(&target, &font, 0, 0, text.data(),
                                               static_cast<uint16_t>(text.size()), FONTREL_SET);

  EXPECT_EQ(end, 2 * kSize);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool lit = (panel[static_cast<std::size_t>(y / 8 * kWidth + x)] >> (y % 8) & 1) != 0;
      const bool box = y < kSize && x < 2 * kSize && BoxPixel(x % kSize, y);
      ASSERT_EQ(lit, box) << "pixel " << x << "," << y;
    }
  }
  EXPECT_EQ(std::vector<uint8_t>(panel.end() - 64, panel.end()), std::vector<uint8_t>(64, 0xA5));
}

} // namespace
