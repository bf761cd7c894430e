// Strings: characters side by side by their advance, newlines, the box for what a font lacks,
// blank glyphs left blank.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A subset of a few characters by Unicode value: A, ｱ (half-width), 亜, あ, the ideographic
// space.
class SmallSubset {
public:
  // Five glyphs of two fonts share one 12-row subset: the shnm6x12r ones are 6 columns wide and
  // the shnmk12 ones 12, so a string can mix both advances.
  SmallSubset()
      : subset_({&GlyphOf("shnm6x12r", 0x41), &GlyphOf("shnm6x12r", 0xB1),
                 &GlyphOf("shnmk12", 0x3021), &GlyphOf("shnmk12", 0x2422),
                 &GlyphOf("shnmk12", 0x2121)},
                UnicodeOf, 12) {}
  const fontrel_subset &Font() const { return subset_.Font(); }

private:
  // Gives the Unicode key for a glyph's own JIS code, such as 0xB1 to U+FF71. The default stands
  // for 0x2121, the ideographic space, so a glyph added above needs its own case here or it would
  // take the key 0x3000 too.
  static int32_t UnicodeOf(const BdfGlyph &glyph) {
    switch (glyph.code) {
    case 0x41:
      return 0x41;
    case 0xB1:
      return 0xFF71;
    case 0x3021:
      return 0x4E9C;
    case 0x2422:
      return 0x3042;
    default:
      return 0x3000;
    }
  }
  TestSubset subset_;
};

// Returns what the draw call returns, the x after the last character drawn. Positions are narrowed
// to 16 bits and the byte count to an unsigned 16-bit value, so texts must stay under 65536 bytes.
int16_t DrawSubset(GuardedPanel &panel, const fontrel_subset &font, int x, int y,
                   const std::string &text, uint8_t mode = FONTREL_SET) {
  return fontrel_subset_draw_utf8(&panel.Panel(), &font, static_cast<int16_t>(x),
                                  static_cast<int16_t>(y), text.data(),
                                  static_cast<uint16_t>(text.size()), mode);
}

TEST(Text, CharactersFollowByTheirAdvanceAndNewlinesGoBackToX) {
  const SmallSubset font;
  GuardedPanel panel(128, 64);
  const int16_t end = DrawSubset(panel, font.Font(), 3, 5, "A亜ｱ\nあ　A");
  // The first line advances 3, 9, 21. The second starts at x 3 again, 12 rows lower at 17, and its
  // blank space covers 15 to 26, which puts the last A at 27 and the end at 27 + 6 = 33.
  ExpectedPanel expected(128, 64);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 3, 5);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3021), 9, 5);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0xB1), 21, 5);
  PutGlyph(expected, GlyphOf("shnmk12", 0x2422), 3, 17);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 27, 17);
  EXPECT_EQ(end, 33);
  EXPECT_EQ(panel.Bytes(), expected.Bytes()) << PanelPicture(panel.Bytes(), 128, 64);
}

// A 2.13-inch e-paper panel, 250x122: text cut at its right edge and at its last row, which in
// rows is row 121 and in pages the last row of the last whole page.
TEST(Text, APanelWhoseHeightIsNoMultipleOf8IsCutAtItsLastRow) {
  const SmallSubset font;
  GuardedPanel panel(250, 122);
  // The A fills columns 240 to 245, so 亜 at 246 keeps only its first 4 columns of 12. The second
  // line starts at row 117 and keeps 5 rows, 117 to 121.
  DrawSubset(panel, font.Font(), 240, 105, "A亜\nあ");
  ExpectedPanel expected(250, 122);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 240, 105);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3021), 246, 105);
  PutGlyph(expected, GlyphOf("shnmk12", 0x2422), 240, 117);
  EXPECT_TRUE(panel.GuardsIntact());
  EXPECT_EQ(panel.Bytes(), expected.Bytes()) << PanelPicture(panel.Bytes(), 250, 122);
}

TEST(Text, WhatTheSubsetLacksIsABoxAndBadBytesAreOneBoxEach) {
  const SmallSubset font;
  GuardedPanel panel(128, 64);
  // 漢 is not in the subset; a stray continuation byte; a 4-byte sequence.
  const int16_t end = DrawSubset(panel, font.Font(), 0, 2, "漢A\x80\xF0\x9F\x98\x80");
  // A box advances by the full 12 columns whatever it replaces. The stray byte 80 takes one box at
  // 18 and the four bytes from F0 together take one at 30, hence the end at 42.
  ExpectedPanel expected(128, 64);
  PutBox(expected, 12, 0, 2);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 12, 2);
  PutBox(expected, 12, 18, 2);
  PutBox(expected, 12, 30, 2);
  EXPECT_EQ(end, 42);
  EXPECT_EQ(panel.Bytes(), expected.Bytes()) << PanelPicture(panel.Bytes(), 128, 64);
}

TEST(Text, ClearModeDarkensTheInkOnALitPanel) {
  const SmallSubset font;
  GuardedPanel panel(64, 32, 0xFF);
  // The text begins off the left edge and runs off the bottom: 亜 loses its first 4 columns, and
  // rows 23 to 31 hold only 9 of its 12. The advance still counts the hidden columns, so the box
  // starts at -4 + 12 = 8.
  DrawSubset(panel, font.Font(), -4, 23, "亜漢", FONTREL_CLEAR);
  ExpectedPanel expected(64, 32, 0xFF);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3021), -4, 23, false);
  PutBox(expected, 12, 8, 23, false);
  EXPECT_EQ(panel.Bytes(), expected.Bytes()) << PanelPicture(panel.Bytes(), 64, 32);
  EXPECT_TRUE(panel.GuardsIntact());
}

TEST(Text, ClassicSourcesByUnicodeAndByShiftJis) {
  const fontrel_classic font = Classic().Font();
  ExpectedPanel expected(128, 64);
  // One expected picture serves both encodings, since the two strings below must draw alike. The
  // blank space takes columns 19 to 30, which is why the box stands at 31.
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 1, 3);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3021), 7, 3);
  // No table entry for 漢; the ideographic space is blank.
  PutBox(expected, 12, 31, 3);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0xB1), 43, 3);
  PutGlyph(expected, GlyphOf("shnmk12", 0x2422), 1, 15);

  GuardedPanel unicode(128, 64);
  const std::string utf8 = "A亜　漢ｱ\nあ";
  // The end belongs to the last line, 1 + 12 = 13, although the first line reached 49.
  EXPECT_EQ(fontrel_classic_draw_utf8(&unicode.Panel(), &font, 1, 3, utf8.data(),
                                      static_cast<uint16_t>(utf8.size()), FONTREL_SET),
            13);
  EXPECT_EQ(unicode.Bytes(), expected.Bytes()) << PanelPicture(unicode.Bytes(), 128, 64);

  GuardedPanel sjis(128, 64);
  // 漢 as a code outside the binary's slots.
  const std::string shiftJis = "A\x88\x9F\x81\x40\xFC\xFC\xB1\n\x82\xA0";
  // The bytes 88 9F are 亜, 81 40 the space and 82 A0 あ, while B1 alone is the half-width ｱ. The
  // pair FC FC must be consumed whole and give one box, or the ｱ after it would move.
  EXPECT_EQ(fontrel_classic_draw_sjis(&sjis.Panel(), &font, 1, 3, shiftJis.data(),
                                      static_cast<uint16_t>(shiftJis.size()), FONTREL_SET),
            13);
  EXPECT_EQ(sjis.Bytes(), expected.Bytes()) << PanelPicture(sjis.Bytes(), 128, 64);
}

TEST(Text, AFailedReadOrAnAbsentPartIsABox) {
  // A copy of the font's description, so replacing its callback and its array leaves the outputs
  // shared by the other tests as they were.
  fontrel_classic font = Classic().Font();
  font.read = [](void *, uint32_t, uint8_t *, uint8_t) -> uint8_t { return 0; };
  font.fonts = nullptr;
  GuardedPanel panel(64, 16);
  const std::string text = "亜A";
  // Both characters become boxes of 12 columns, so the end is 24; an A drawn from its own glyph
  // would end at 18.
  EXPECT_EQ(fontrel_classic_draw_utf8(&panel.Panel(), &font, 0, 0, text.data(),
                                      static_cast<uint16_t>(text.size()), FONTREL_SET),
            24);
  ExpectedPanel expected(64, 16);
  PutBox(expected, 12, 0, 0);
  PutBox(expected, 12, 12, 0);
  EXPECT_EQ(panel.Bytes(), expected.Bytes()) << PanelPicture(panel.Bytes(), 64, 16);
}

TEST(Text, TheBoxFitsEveryCellSize) {
  for (int size = 8; size <= 24; ++size) {
    fontrel_glyph glyph;
    fontrel_missing_glyph(&glyph, static_cast<uint8_t>(size));
    EXPECT_EQ(glyph.width, size);
    // From (3, 5) the largest box, 24, ends at column 26 and row 28, so no size is cut by the
    // panel. Starting at row 5 also makes each box cross a boundary between 8-row pages.
    GuardedPanel panel(32, 32);
    fontrel_draw_glyph(&panel.Panel(), 3, 5, &glyph, FONTREL_SET);
    ExpectedPanel expected(32, 32);
    PutBox(expected, size, 3, 5);
    EXPECT_EQ(panel.Bytes(), expected.Bytes()) << size << "\n"
                                               << PanelPicture(panel.Bytes(), 32, 32);
  }
}

TEST(Text, PositionsNeverOverflow) {
  const SmallSubset font;
  GuardedPanel panel(128, 64);
  // One advance from 32760 gives 32772, past the largest int16_t, and the end must stop at 32767
  // where wrapping would give -32764. The two newlines push y past the limit in the same way.
  EXPECT_EQ(DrawSubset(panel, font.Font(), 32760, 32760, "亜亜\n\n亜"), 32767);
  EXPECT_EQ(panel.Bytes(), std::vector<uint8_t>(1024, 0));
}

} // namespace
