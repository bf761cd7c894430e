/*
 * Runs small glyph stores through PlaceGlyphs and checks where each glyph lands: on a line of the
 * header, in a slot of the binary, or dropped for a stated reason. StoreOf turns a case's glyphs
 * into records in the same order, because both the rules on repeats and the record numbers in
 * headerLines depend on that order. A separate test covers HeaderLosesInk, which tells whether a
 * glyph has dots the header cannot hold.
 */
#include "font/GlyphPlacement.h"

#include "codes/JisToSjis.h"

#include "support/ClassicRecords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using D = GlyphDestination;

struct Glyph {
  int32_t code;
  bool halfWidth = false;
};

struct Landing {
  GlyphDestination destination;
  // Left at 0 for dropped glyphs, whose position is not compared.
  int32_t position = 0; // header: the code; binary: the slot's offset
};

struct PlacementCase {
  std::string name;
  std::vector<Glyph> glyphs; // in store order
  std::vector<Landing> landings;
  std::vector<int32_t> headerLines; // record per line from code 32, -1 for a blank line
};

GlyphSet StoreOf(const std::vector<Glyph> &glyphs) {
  GlyphSet store;
  for (const Glyph &glyph : glyphs) {
    GlyphRecord record;
    record.jisCode = glyph.code;
    record.halfWidth = glyph.halfWidth ? 1 : 0;
    Append(store, record);
  }
  return store;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; without it a failing case is printed as raw bytes.
void PrintTo(const PlacementCase &c, std::ostream *out) { *out << c.name; }

// Any record above code 223 keeps the header's lines going to 223, blank where no glyph is.
const std::vector<int32_t> kAllBlank(192, -1);

// Slot offsets worked out by hand: (Shift_JIS - 0x8140) * 24 in the first range,
// 190464 + (Shift_JIS - 0xE040) * 24 in the second.
const PlacementCase kCases[] = {
    {"HeaderLinesWithAGap",
     {{0x20, true}, {0x22, true}},
     {{D::HeaderLine, 0x20}, {D::HeaderLine, 0x22}},
     {0, -1, 1}},
    {"SingleByteCodesOutsideTheHeader",
     {{0x00, true}, {0x1F, true}, {0xE0, true}, {0xFF, true}},
     {{D::OutsideHeaderCodes},
      {D::OutsideHeaderCodes},
      {D::OutsideHeaderCodes},
      {D::OutsideHeaderCodes}},
     kAllBlank},
    {"RepeatedSingleByteCode",
     {{0x21, true}, {0x21, true}, {0x23, true}},
     {{D::HeaderLine, 0x21}, {D::RepeatedCode}, {D::HeaderLine, 0x23}},
     {-1, 0, -1, 2}},
    {"FullWidthSlotsInBothRanges",
     {{0x2121}, {0x3021}, {0x5F21}, {0x7426}},
     {{D::BinarySlot, 0}, {D::BinarySlot, 45288}, {D::BinarySlot, 190464}, {D::BinarySlot, 254304}},
     kAllBlank},
    {"ShiftJisFallingBehind",
     {{0x3021}, {0x2121}, {0x3021}, {0x3022}},
     {{D::BinarySlot, 45288}, {D::ShiftJisOrder}, {D::ShiftJisOrder}, {D::BinarySlot, 45312}},
     kAllBlank},
    {"RowsPastTheBinary",
     {{0x7427}, {0x7521}, {0x7E7E}},
     {{D::BinarySlot, 254328}, {D::BeyondBinaryRows}, {D::BeyondBinaryRows}},
     kAllBlank},
    // 0x217F is no JIS X 0208 code, yet its Shift_JIS arithmetic (0x819F) has a slot.
    {"NotJisCodes",
     {{0x2120}, {0x217F}, {0x7F21}, {0x10000}},
     {{D::NotJisCode}, {D::BinarySlot, 2280}, {D::NotJisCode}, {D::NotJisCode}},
     kAllBlank},
    {"HalfWidthGlyphInTheBinaryRange", {{0x2121, true}}, {{D::BinarySlot, 0}}, kAllBlank},
    {"FullWidthGlyphInTheHeader",
     {{0x41}},
     {{D::HeaderLine, 0x41}},
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0}},
};

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

// For 0x3021 the Shift_JIS code is 0x889F, and (0x889F - 0x8140) * 24 = 45288. A later glyph must
// have a higher Shift_JIS code than the last one placed, so a second 0x3021 is dropped as well.
// Dropped glyphs still count in record numbers: codes 0x21, 0x21, 0x23 give header lines -1, 0,
// -1, 2.
TEST_P(PlacementTest, EveryRecordLandsWhereTheFilesPutIt) {
  const PlacementCase &c = GetParam();
  const FontPlacement placement = PlaceGlyphs(StoreOf(c.glyphs));
  ASSERT_EQ(placement.glyphs.size(), c.landings.size());
  for (std::size_t i = 0; i < c.landings.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(placement.glyphs[i].destination, c.landings[i].destination);
    if (!IsDropped(c.landings[i].destination)) {
      EXPECT_EQ(placement.glyphs[i].position, c.landings[i].position);
    }
  }
  EXPECT_EQ(placement.headerLines, c.headerLines);
  // The header covers codes 32 to 223, which is 192 lines. Three lines written, as for 0x20 and
  // 0x22 with the gap between them, leave 189.
  EXPECT_EQ(placement.HeaderUnwrittenCodes(), 192 - static_cast<int>(c.headerLines.size()));
}

INSTANTIATE_TEST_SUITE_P(Stores, PlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlacementCase> &info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // names must be unique, so new cases need names of that form.
                           return info.param.name;
                         });

// A full column 5 costs nothing, while a single dot in column 6 does, in the lower band just as in
// the upper: the header keeps columns 0 to 5.
TEST(PlacementTest, HeaderLosesInkOnlyPastColumnFive) {
  GlyphRecord record;
  record.upperBand[5] = 0xFF;
  EXPECT_FALSE(HeaderLosesInk(SetOf({record}).Glyph(0)));
  record.lowerBand[6] = 0x10;
  EXPECT_TRUE(HeaderLosesInk(SetOf({record}).Glyph(0)));
}

} // namespace
