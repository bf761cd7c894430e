/*
 * Checks the C header text that WriteSingleByteHeader writes for single-byte glyphs. StoreOf
 * builds a GlyphSet from Record values, HeaderFile captures the written bytes, and the result is
 * compared either whole or, through CodeLines, line by line once the fixed opening and closing are
 * cut off. A glyph that is in the store and a code that is not have visibly different line forms,
 * and several tests rely on telling them apart. The remaining tests read a real half-width font,
 * change the array name and try out IsCIdentifier.
 */
#include "font/SingleByteHeader.h"

#include "BdfTestFonts.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The opening for the default array name. CodeLines and the named-array test cut the header by
// this string's length, so it has to match the writer's output to the byte.
const std::string kOpening =
    "#ifndef _FONT1_H_\n#define _FONT1_H_\n\nconst uint8_t FONTS[] PROGMEM = {\n"
    "/* from 32(20h) to 223(DFh) */\n";
const std::string kClosing = "};\n#endif\n";

// The line for a code without a glyph: 24 zeros in two groups of twelve with no blank after the
// commas, while a glyph's line has 12 numbers separated by comma and blank. Code 34 ends in "//
// 22".
std::string MissingLine(int code) {
  char line[96];
  std::snprintf(line, sizeof line, "0,0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0,0,0, // %x\n",
                code);
  return line;
}

// Bands shorter than twelve bytes leave the remaining columns at the record's initial value, which
// the expected lines take to be 0. More than twelve must not be passed, since std::copy does not
// check the size of the band.
GlyphRecord Record(int32_t jis, std::vector<uint8_t> upper = {}, std::vector<uint8_t> lower = {}) {
  GlyphRecord record;
  record.jisCode = jis;
  std::copy(upper.begin(), upper.end(), record.upperBand.begin());
  std::copy(lower.begin(), lower.end(), record.lowerBand.begin());
  return record;
}

// Appends in the order given and does not sort, so callers list their codes ascending.
GlyphSet StoreOf(const std::vector<GlyphRecord> &records) {
  GlyphSet store;
  for (const GlyphRecord &record : records) {
    Append(store, record);
  }
  return store;
}

std::string HeaderFile(const GlyphSet &store) {
  return BytesWrittenBy([&](std::FILE *out) { WriteSingleByteHeader(store, out); });
}

// The code lines between the opening and the closing.
std::vector<std::string> CodeLines(const std::string &header) {
  EXPECT_EQ(header.compare(0, kOpening.size(), kOpening), 0);
  EXPECT_GE(header.size(), kOpening.size() + kClosing.size());
  EXPECT_EQ(header.compare(header.size() - kClosing.size(), kClosing.size(), kClosing), 0);
  std::istringstream body(
      header.substr(kOpening.size(), header.size() - kOpening.size() - kClosing.size()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(body, line);) {
    // getline drops the line feed. It is put back so that a line can be compared directly with
    // MissingLine.
    lines.push_back(line + "\n");
  }
  return lines;
}

TEST(SingleByteHeader, WorkedExampleByteForByte) {
  // A glyph's line is columns 0 to 5 of the upper band, then columns 0 to 5 of the lower: code 33
  // gives 0, 0, 127, 0, 0, 0 and then 0, 0, 64, 0, 0, 0. Code 34 is absent. 0x2121 gets no line
  // itself, but its presence makes the lines run on to 223.
  const GlyphSet store = StoreOf({Record(32), Record(33, {0, 0, 127, 0, 0, 0}, {0, 0, 64, 0, 0, 0}),
                                  Record(35, {36, 127, 36, 127, 36, 0}), Record(0x2121)});
  std::string expected = kOpening + "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 20\n" +
                         "0, 0, 127, 0, 0, 0, 0, 0, 64, 0, 0, 0, // 21\n" + MissingLine(34) +
                         "36, 127, 36, 127, 36, 0, 0, 0, 0, 0, 0, 0, // 23\n";
  for (int code = 36; code <= 223; ++code) {
    expected += MissingLine(code);
  }
  expected += kClosing;
  EXPECT_EQ(HeaderFile(store), expected);
}

TEST(SingleByteHeader, LinesEndAtTheLargestCodeWithoutDoubleByteGlyphs) {
  // Without 0x2121 the lines stop at the largest code, 35, so there are 35 - 32 + 1 = 4.
  const GlyphSet store = StoreOf({Record(32), Record(33, {0, 0, 127, 0, 0, 0}, {0, 0, 64, 0, 0, 0}),
                                  Record(35, {36, 127, 36, 127, 36, 0})});
  const std::vector<std::string> lines = CodeLines(HeaderFile(store));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.back(), "36, 127, 36, 127, 36, 0, 0, 0, 0, 0, 0, 0, // 23\n");
}

TEST(SingleByteHeader, EmptyStoreGivesOpeningAndClosingOnly) {
  EXPECT_EQ(HeaderFile(GlyphSet{}), kOpening + kClosing);
}

TEST(SingleByteHeader, OnlyDoubleByteGlyphsGiveAllMissingLines) {
  // 223 - 32 + 1 = 192 lines, although the store has no glyph in that range.
  const std::vector<std::string> lines = CodeLines(HeaderFile(StoreOf({Record(0x3021)})));
  ASSERT_EQ(lines.size(), 192u);
  for (int code = 32; code <= 223; ++code) {
    EXPECT_EQ(lines[code - 32], MissingLine(code));
  }
}

TEST(SingleByteHeader, CodeRangeAndCommentForm) {
  // Code 31 is passed over, 126 ends the lines when nothing lies above it.
  std::vector<GlyphRecord> records = {Record(31, {1})};
  for (int code = 32; code <= 126; ++code) {
    records.push_back(Record(code, {static_cast<uint8_t>(code)}));
  }
  const std::vector<std::string> lines = CodeLines(HeaderFile(StoreOf(records)));
  // Codes 32 to 126 make 95 lines. A line for code 31 would make it 96 and change the front.
  ASSERT_EQ(lines.size(), 95u);
  EXPECT_EQ(lines.front(), "32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 20\n");
  EXPECT_EQ(lines.back(), "126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 7e\n");

  // 223 is the last line; columns 6-11 are never written; 0xFF is 255.
  const std::vector<std::string> upTo223 = CodeLines(HeaderFile(StoreOf(
      {Record(127), Record(160),
       Record(223, {255, 0, 0, 0, 0, 1, 9, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 0, 255, 9, 9, 9, 9, 9, 9}),
       Record(224, {7})})));
  // The largest code here is 224, yet the lines stop at 223.
  ASSERT_EQ(upTo223.size(), 192u);
  EXPECT_EQ(upTo223[127 - 32], "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 7f\n");
  EXPECT_EQ(upTo223[160 - 32], "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // a0\n");
  EXPECT_EQ(upTo223.back(), "255, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 255, // df\n");
}

TEST(SingleByteHeader, RealHalfWidthFont) {
  FilePtr file(std::fopen(TestFontPath("shnm6x12r.bdf").c_str(), "r"));
  ASSERT_NE(file, nullptr);
  GlyphSet store;
  ASSERT_TRUE(ReadWindowBdf(file.get(), store).Succeeded());
  const std::vector<std::string> lines = CodeLines(HeaderFile(store));
  ASSERT_EQ(lines.size(), 192u);
  EXPECT_EQ(lines[0x21 - 32], "0, 0, 127, 0, 0, 0, 0, 0, 64, 0, 0, 0, // 21\n");
  // "0,0,0" without blanks occurs only in the form of a missing line, so finding it would mean
  // that the font lacks that code.
  for (const std::string &line : lines) {
    EXPECT_EQ(line.find("0,0,0"), std::string::npos) << line; // every code is present
  }
}

// Another array name changes the guard and the name and nothing else, so that one program can
// include the headers of two fonts.
TEST(SingleByteHeader, NamedArrayChangesOnlyTheOpening) {
  // Code 33 gives a glyph line and 0x2121 brings missing lines after it, so the comparison of the
  // remainder covers both forms.
  const GlyphSet store = StoreOf({Record(33, {1, 2}), Record(0x2121)});
  const std::string classic = HeaderFile(store);
  const std::string named =
      BytesWrittenBy([&](std::FILE *out) { WriteSingleByteHeader(store, out, "kana_12"); });
  const std::string namedOpening = "#ifndef FONTREL_kana_12_H\n#define FONTREL_kana_12_H\n\n"
                                   "const uint8_t kana_12[] PROGMEM = {\n"
                                   "/* from 32(20h) to 223(DFh) */\n";
  // The two openings differ in length, so each header is cut by its own. This has to hold first,
  // or the cut below would fall in the wrong place.
  ASSERT_EQ(named.compare(0, namedOpening.size(), namedOpening), 0) << named.substr(0, 120);
  EXPECT_EQ(named.substr(namedOpening.size()), classic.substr(kOpening.size()));
}

TEST(SingleByteHeader, ArrayNamesAreCIdentifiers) {
  for (const char *name : {"FONTS", "_", "kana_12", "Font2"}) {
    EXPECT_TRUE(IsCIdentifier(name)) << name;
  }
  // Refused are an empty name, a leading digit, a hyphen, a blank, a dot and bytes outside ASCII.
  for (const char *name : {"", "2font", "kana-12", "a b", "font.h", "\xe4\xba\x9c"}) {
    EXPECT_FALSE(IsCIdentifier(name)) << name;
  }
}

} // namespace
