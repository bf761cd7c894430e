/*
 * Checks MakeGlyphPreview, which looks up a code in a glyph set and returns a text with the JIS
 * and Shift_JIS codes and a grid of inked cells. The text is made whether or not a glyph is found;
 * the grid stays blank without one.
 */
#include "font/GlyphPreview.h"

#include "support/ClassicRecords.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  int32_t displayCode;
  const char *text;
};

// Codes print as unpadded lower-case hexadecimal. -1 shows as the 32-bit pattern ffffffff on both
// sides, and 0x41 is the same in both codes.
const TextCase kTexts[] = {
    {0, "JIS:0, SJIS:0"},
    {0x41, "JIS:41, SJIS:41"},
    {0x2422, "JIS:2422, SJIS:82a0"},
    {-1, "JIS:ffffffff, SJIS:ffffffff"},
    {0x7E7E, "JIS:7e7e, SJIS:effc"},
};

TEST(GlyphPreview, TextShowsBothCodes) {
  for (const TextCase &c : kTexts) {
    EXPECT_EQ(MakeGlyphPreview(GlyphSet{}, c.displayCode).text, c.text);
  }
}

GlyphRecord CornerGlyph(int32_t jis) {
  GlyphRecord record;
  record.jisCode = jis;
  record.upperBand[0] = 0x80;
  record.lowerBand[11] = 0x10;
  return record;
}

TEST(GlyphPreview, CornerGlyphInksTwoCells) {
  GlyphSet store;
  Append(store, CornerGlyph(0x2422));
  const GlyphPreview preview = MakeGlyphPreview(store, 0x2422);
  ASSERT_TRUE(preview.HasGlyph());
  // Goes through all 16 cell rows, so the rows below the 12-dot glyph must be blank too.
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 12; ++column) {
      const bool corner = (row == 0 && column == 0) || (row == 11 && column == 11);
      EXPECT_EQ(preview.ink[row][column], corner) << row << "," << column;
    }
  }
}

TEST(GlyphPreview, LowerBandFillsCellRowsEightToFifteen) {
  // In a band byte bit 7 is the top row, so 0x81 in the lower band inks cell rows 8 and 15.
  GlyphRecord record;
  record.jisCode = 5;
  record.lowerBand[3] = 0x81; // bit 0 would be cell row 15
  GlyphSet store;
  Append(store, record);
  const GlyphPreview preview = MakeGlyphPreview(store, 5);
  EXPECT_TRUE(preview.ink[8][3]);
  EXPECT_TRUE(preview.ink[15][3]);
  EXPECT_FALSE(preview.ink[9][3]);
}

// The leading 0x2121 record shows that the lookup goes by code, not position. The second 0x2422
// record inks the whole upper band, so a blank cell (0, 1) proves the earlier one was used.
TEST(GlyphPreview, FirstRecordWithTheCodeIsShown) {
  GlyphSet store;
  GlyphRecord other = CornerGlyph(0x2121);
  Append(store, other);
  Append(store, CornerGlyph(0x2422));
  GlyphRecord second;
  second.jisCode = 0x2422;
  second.upperBand.fill(0xFF);
  Append(store, second);
  const GlyphPreview preview = MakeGlyphPreview(store, 0x2422);
  EXPECT_TRUE(preview.ink[0][0]);
  EXPECT_FALSE(preview.ink[0][1]);
}

TEST(GlyphPreview, NoRecordWithTheCodeShowsTextOnly) {
  GlyphSet store;
  Append(store, CornerGlyph(0x2121));
  for (int32_t code : {0, -1, 0x2122}) {
    const GlyphPreview preview = MakeGlyphPreview(store, code);
    EXPECT_FALSE(preview.HasGlyph()) << code;
    EXPECT_EQ(preview.ink, GlyphPreview{}.ink) << code;
  }
  // -1 is an ordinary code to the lookup, not a mark for "none": once a record carries it, it is
  // found.
  Append(store, CornerGlyph(-1));
  EXPECT_TRUE(MakeGlyphPreview(store, -1).HasGlyph());
}

} // namespace
