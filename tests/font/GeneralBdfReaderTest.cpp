/*
 * Reads real font files with ReadGeneralBdf and checks the result against a second look at the
 * same text. The helpers return the report and the glyph set together; CodedUnicodeGlyphs works
 * out the expected counts from the ENCODING lines, and BdfGlyphNamed supplies the dots of a sample
 * glyph to compare one by one. The last test checks the order and uniqueness of a whole Unicode
 * font.
 */
#include "font/GeneralBdfReader.h"

#include "support/BdfText.h"
#include "support/ShiftJisCodes.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Reading {
  BdfGlyphReading report;
  GlyphSet glyphs;
};

Reading ReadText(const std::string &text, CodeReading codes = CodeReading::Automatic) {
  Reading reading;
  reading.report = ReadGeneralBdf(text, codes, reading.glyphs);
  return reading;
}

Reading ReadPath(const std::string &path, CodeReading codes = CodeReading::Automatic) {
  return ReadText(ReadWholeFile(path), codes);
}

// The glyphs of a Unicode font that have a code: ASCII, half-width katakana, JIS X 0208. Every
// glyph of the Basic Multilingual Plane is kept; total counts them all.
std::size_t CodedUnicodeGlyphs(const std::string &text, std::size_t &total) {
  std::set<int> jisX0208;
  for (const auto &[sjis, unicode] : CharmapDoubleBytes()) {
    jisX0208.insert(unicode);
  }
  std::istringstream lines(text);
  std::string line;
  std::size_t kept = 0;
  total = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("ENCODING ", 0) == 0) {
      const int u = std::stoi(line.substr(9));
      // The comparison adds 0 or 1. ENCODING -1 and values past 0xFFFF enter neither count, while
      // U+00E9 enters total but not kept unless the JIS X 0208 table holds it.
      total += u >= 0 && u <= 0xFFFF;
      kept += (u >= 0 && u <= 0x7F) || (u >= 0xFF61 && u <= 0xFF9F) || jisX0208.count(u) != 0;
    }
  }
  return kept;
}

struct RealFont {
  const char *file;
  std::size_t glyphs; // 0: a Unicode font, its glyphs counted by the test
  CodeReading reading;
  int width;
  int height;
  const char *sample; // a glyph's STARTCHAR name
  int32_t sampleCode;
};

// b12.bdf and b16.bdf appear twice so that both a full-width and a half-width glyph are compared;
// width and height are those of the sample, not of the whole font. In the fonts read by name the
// sample's name is its code in hexadecimal.
const RealFont kRealFonts[] = {
    {"shnmk12.bdf", 6879, CodeReading::Name, 12, 12, "3021", 0x3021},
    {"shnm6x12r.bdf", 256, CodeReading::Name, 6, 12, "41", 0x41},
    {"shnmk14.bdf", 6879, CodeReading::Name, 14, 14, "3021", 0x3021},
    {"shnm7x14r.bdf", 221, CodeReading::Name, 7, 14, "41", 0x41},
    {"shnmk16.bdf", 6879, CodeReading::Name, 16, 16, "3021", 0x3021},
    {"shnm8x16r.bdf", 221, CodeReading::Name, 8, 16, "41", 0x41},
    {"b12.bdf", 0, CodeReading::Encoding, 12, 12, "U+4E9C", 0x3021},
    {"b12.bdf", 0, CodeReading::Encoding, 6, 12, "U+FF71", 0xB1},
    {"b16.bdf", 0, CodeReading::Encoding, 16, 16, "U+4E9C", 0x3021},
    {"b16.bdf", 0, CodeReading::Encoding, 8, 16, "U+0041", 0x41},
    {"f16.bdf", 0, CodeReading::Encoding, 16, 16, "U+3042", 0x2422},
};

TEST(GeneralBdfReader, RealFontsReadGlyphForGlyph) {
  for (const RealFont &font : kRealFonts) {
    SCOPED_TRACE(std::string(font.file) + " " + font.sample);
    const std::string text = ReadWholeFile(TestFontPath(font.file));
    ASSERT_FALSE(text.empty());
    const Reading reading = ReadText(text);
    ASSERT_TRUE(reading.report.ok)
        << reading.report.error.line << ": " << reading.report.error.wording.text;
    EXPECT_EQ(reading.report.used, font.reading);
    std::size_t total = reading.glyphs.Count();
    // For a Unicode font the call overwrites total with the count taken from the text. For the
    // others total stays the set's own count, and the check that bites is the one on withCode.
    const std::size_t coded = font.glyphs != 0 ? font.glyphs : CodedUnicodeGlyphs(text, total);
    std::size_t withCode = 0;
    for (std::size_t i = 0; i < reading.glyphs.Count(); ++i) {
      withCode += reading.glyphs.Glyph(i).code != kNoCode;
    }
    EXPECT_EQ(withCode, coded);
    EXPECT_EQ(reading.glyphs.Count(), total);
    EXPECT_TRUE(reading.report.leftOut.empty());
    std::printf("%s: %zu glyphs, %zu with a code\n", font.file, reading.glyphs.Count(), withCode);

    // The assertion on the index must come before Glyph(index), as a code that is not found gives
    // no usable index.
    const std::size_t index = reading.glyphs.Find(font.sampleCode);
    ASSERT_LT(index, reading.glyphs.Count());
    EXPECT_EQ(reading.glyphs.OriginOf(index).name, font.sample);
    const GlyphView glyph = reading.glyphs.Glyph(index);
    const BdfGlyph expectedGlyph = BdfGlyphNamed(text, font.sample);
    ASSERT_EQ(glyph.width, font.width);
    ASSERT_EQ(glyph.height, font.height);
    ASSERT_EQ(expectedGlyph.width, font.width);
    ASSERT_EQ(expectedGlyph.rows.size(), static_cast<std::size_t>(font.height));
    EXPECT_EQ(glyph.Pages(), (font.height + 7) / 8);
    int ink = 0;
    // Runs over whole pages, past the glyph's height: a 12-dot glyph has 2 pages, and rows 12 to
    // 15 must be blank.
    for (int row = 0; row < glyph.Pages() * 8; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        // Page row / 8, column byte `column`, bit 7 the page's top row.
        const bool stored = (glyph.columns[(row / 8) * glyph.stride + column] >> (7 - row % 8)) & 1;
        // The height test comes first, so Ink is not asked about rows the BDF glyph does not have.
        const bool expectedInk = row < font.height && expectedGlyph.Ink(column, row);
        ASSERT_EQ(stored, expectedInk) << "column " << column << " row " << row;
        ink += expectedInk;
      }
    }
    // Two blank glyphs would also match dot for dot; this makes sure the sample has something to
    // compare.
    EXPECT_GT(ink, 4);
  }
}

// Code order, the glyphs without a code first; each character once.
TEST(GeneralBdfReader, GlyphsComeInCodeOrder) {
  const Reading reading = ReadPath(TestFontPath("b12.bdf"));
  ASSERT_TRUE(reading.report.ok);
  std::set<uint32_t> characters;
  for (std::size_t i = 0; i < reading.glyphs.Count(); ++i) {
    ASSERT_TRUE(characters.insert(reading.glyphs.UnicodeOf(i)).second) << i;
    // Glyphs without a code share kNoCode and would fail a strict comparison, so a pair is
    // compared once the earlier glyph has a code. Being strict, it also rules out repeated codes.
    if (i > 0 && reading.glyphs.Glyph(i - 1).code != kNoCode) {
      ASSERT_LT(reading.glyphs.Glyph(i - 1).code, reading.glyphs.Glyph(i).code);
    }
  }
}

} // namespace
