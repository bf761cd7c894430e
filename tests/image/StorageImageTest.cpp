// Writing storage images: the header, top table and block records laid out as the README's table
// describes them, read here byte by byte; and the fonts an image cannot hold, with the reason.
#include "image/StorageImage.h"
#include "support/ImageBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

SubsetGlyph GlyphOfWidth(uint32_t code, uint8_t width, int height = 12) {
  return {code, width,
          std::vector<uint8_t>(static_cast<std::size_t>(width * ((height + 7) / 8)),
                               static_cast<uint8_t>(code))};
}

TEST(StorageImage, LaysOutHeaderTopTableAndRecordsAsDescribed) {
  SubsetFont font;
  font.height = 12;
  font.layout = PanelLayout::Rows;
  font.glyphs = {GlyphOfWidth('A', 6), GlyphOfWidth('C', 6), GlyphOfWidth(0x4E9C, 12)};
  for (SubsetGlyph &glyph : font.glyphs) {
    glyph.bytes.resize(static_cast<std::size_t>((glyph.width + 7) / 8 * 12));
  }
  const std::vector<uint8_t> image = MakeStorageImage(font, nullptr);

  EXPECT_EQ(std::memcmp(image.data(), "FRIM", 4), 0);
  EXPECT_EQ(image[4], 1);  // version
  EXPECT_EQ(image[5], 12); // height
  EXPECT_EQ(image[6], 2);  // rows
  EXPECT_EQ(image[7], 0);
  EXPECT_EQ(Little(image, 8, 2), 3u);  // glyphs
  EXPECT_EQ(Little(image, 10, 2), 2u); // blocks: U+0000-U+007F and U+4E80-U+4EFF
  EXPECT_EQ(Little(image, 12, 4), image.size());
  EXPECT_EQ(Little(image, 16, 4), 32u);
  EXPECT_EQ(Little(image, 20, 4), 32u + 1024u);
  const uint32_t glyphsAt = 32 + 1024 + 2 * 30;
  EXPECT_EQ(Little(image, 24, 4), glyphsAt);
  EXPECT_EQ(Little(image, 28, 4), 0u); // no Shift_JIS table
  // The top table: record 1 for block 0, record 2 for block 0x4E9C / 128 = 157, none elsewhere.
  for (uint32_t block = 0; block < 512; ++block) {
    const uint32_t expected = block == 0 ? 1 : block == 157 ? 2 : 0;
    ASSERT_EQ(Little(image, 32 + 2 * block, 2), expected) << block;
  }
  // Block 0's record: A (65) and C (67) present, 2 bytes a slot of one width 6.
  const std::size_t record = 32 + 1024;
  std::vector<uint8_t> present(16, 0);
  present[65 / 8] = 1 << (65 % 8) | 1 << (67 % 8);
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + record, image.begin() + record + 16), present);
  // Glyphs before each 16 codes: none up to 64-79, two from 80 on.
  const std::vector<uint8_t> below = {0, 0, 0, 0, 0, 2, 2, 2};
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + record + 16, image.begin() + record + 24), below);
  EXPECT_EQ(Little(image, record + 24, 4), glyphsAt);
  EXPECT_EQ(image[record + 28], 6);
  EXPECT_EQ(image[record + 29], 12);
  // 亜's block starts after the two slots of 12 bytes; its glyph is 2 bytes a row.
  EXPECT_EQ(Little(image, record + 30 + 24, 4), glyphsAt + 24);
  EXPECT_EQ(image.size(), glyphsAt + 24 + 24u);
  EXPECT_EQ(image.back(), static_cast<uint8_t>(0x4E9C));
}

TEST(StorageImage, FontsAnImageCannotHoldAreNamed) {
  const auto font = [](int height, std::vector<SubsetGlyph> glyphs) {
    SubsetFont made;
    made.height = height;
    made.glyphs = std::move(glyphs);
    return made;
  };
  std::vector<SubsetGlyph> tooMany(kImageMostGlyphs + 1, GlyphOfWidth('A', 6));
  const struct {
    const char *name;
    SubsetFont font;
    std::string problem;
  } cases[] = {
      {"12 dots", font(12, {GlyphOfWidth('A', 6), GlyphOfWidth(0x4E9C, 12)}), ""},
      {"no height", font(0, {}), "its glyphs are 0 dots high; an image holds 1 to 24"},
      {"taller than the library draws", font(25, {}),
       "its glyphs are 25 dots high; an image holds 1 to 24"},
      {"a glyph wider than high", font(12, {GlyphOfWidth('A', 13)}),
       "the glyph of U+0041 A is 13 dots wide, wider than the font is high: the chip reads an "
       "image's glyphs into a buffer of the font's height squared"},
      {"more glyphs than 16 bits count", font(12, tooMany),
       "65536 glyphs; an image holds 65535 at most"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImageProblem(c.font).text, c.problem);
  }
}

} // namespace
