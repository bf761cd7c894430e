// A font read as far as it goes says what it lacks: the window's reader keeps what it read of a
// file cut short without a word, and the tool must warn. The glyphs read stay as they are.
#include "font/FontLoad.h"

#include "BdfTestFonts.h"
#include "support/BdfText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Header(int chars) {
  return "STARTFONT 2.1\nFONT test\nSIZE 12 75 75\nFONTBOUNDINGBOX 12 12 0 -2\nCHARS " +
         std::to_string(chars) + "\n";
}

std::string Rows(const std::string &third) {
  std::string rows;
  for (int r = 0; r < 12; ++r) {
    rows += (r == 2 ? third : "0ff0") + "\n";
  }
  return rows;
}

// The name is the glyph's JIS code in hexadecimal, and the warnings quote it; ENCODING stays 0 in
// every glyph. The block ends in the 8 bytes of the ENDCHAR line, which some cases cut off by
// length.
std::string WholeGlyph(const std::string &name) {
  return "STARTCHAR " + name + "\nENCODING 0\nSWIDTH 960 0\nDWIDTH 12 0\nBBX 12 12 0 -2\nBITMAP\n" +
         Rows("0ff0") + "ENDCHAR\n";
}

std::unique_ptr<LoadedFont> Load(const std::string &text) {
  auto font = std::make_unique<LoadedFont>();
  ReadFont(text, CodeReading::Automatic, *font);
  return font;
}

// A line of 0 means that the line is not compared, only the text.
struct Expected {
  uint32_t line;
  std::string text;
};

TEST(FontCompleteness, EachFaultIsAWarningAtItsLine) {
  // A glyph is 141 bytes: 73 up to the end of the BITMAP line, 60 of rows and 8 of ENDCHAR.
  // Keeping 120 bytes of the second one therefore stops inside its tenth row.
  const std::string glyphA = WholeGlyph("2121");
  const std::string glyphB = WholeGlyph("2122");
  // Each glyph is 19 lines; the header 5.
  const struct {
    const char *name;
    std::string text;
    // In the order the reading must report them: the missing ENDFONT, then faults of glyphs, then
    // the count. Lines run through the whole text, so the second of two fonts, starting after 25
    // lines, ends at 25 + 5 + 19 = 49.
    std::vector<Expected> warnings;
  } cases[] = {
      {"whole", Header(2) + glyphA + glyphB + "ENDFONT\n", {}},
      {"no CHARS, whole", "STARTFONT 2.1\n" + glyphA + "ENDFONT\n", {}},
      {"cut after a glyph",
       Header(2) + glyphA,
       {{24, "the file ends without ENDFONT: it may be cut short"},
        {5, "CHARS gives 2 glyphs; 1 were read"}}},
      {"cut within a glyph's bitmap",
       Header(2) + glyphA + glyphB.substr(0, 120),
       {{0, "the file ends without ENDFONT: it may be cut short"},
        {25, "glyph 2122 has no ENDCHAR"},
        {5, "CHARS gives 2 glyphs; 1 were read"}}},
      {"a glyph without ENDCHAR",
       Header(2) + glyphA.substr(0, glyphA.size() - 8) + glyphB + "ENDFONT\n",
       {{6, "glyph 2121 has no ENDCHAR"}, {5, "CHARS gives 2 glyphs; 1 were read"}}},
      {"a glyph without ENDCHAR, CHARS counting the glyphs read",
       Header(1) + glyphA.substr(0, glyphA.size() - 8) + glyphB + "ENDFONT\n",
       {{6, "glyph 2121 has no ENDCHAR"}}},
      {"a row that is not hexadecimal",
       Header(1) +
           "STARTCHAR 2121\nENCODING 0\nSWIDTH 960 0\nDWIDTH 12 0\nBBX 12 12 0 -2\nBITMAP\n" +
           Rows("ZZ") + "ENDCHAR\nENDFONT\n",
       {{14, "glyph 2121 has a bitmap row that is not hexadecimal"}}},
      {"two fonts one after another",
       Header(1) + glyphA + "ENDFONT\n" + Header(1) + glyphB + "ENDFONT\n",
       {}},
      {"the second of two fonts cut short",
       Header(1) + glyphA + "ENDFONT\n" + Header(1) + glyphB,
       {{49, "the file ends without ENDFONT: it may be cut short"}}},
      {"glyphs alone, without STARTFONT", glyphA + glyphB, {}},
      {"more CHARS than glyphs",
       Header(3) + glyphA + glyphB + "ENDFONT\n",
       {{5, "CHARS gives 3 glyphs; 2 were read"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto font = Load(c.text);
    // Each of these faults leaves the reading successful; it shows only in the warnings.
    ASSERT_TRUE(font->reading.ok) << font->reading.error.wording.text;
    ASSERT_TRUE(font->readByWindowReader);
    std::vector<Expected> got;
    for (const FontMessage &warning : font->completeness.warnings) {
      got.push_back({warning.line, warning.wording.text});
    }
    // The loop below indexes both lists by one counter, so a difference in length has to end the
    // test here.
    ASSERT_EQ(got.size(), c.warnings.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // The end of the file is its last line, whatever that is.
      if (c.warnings[i].line != 0) {
        EXPECT_EQ(got[i].line, c.warnings[i].line) << got[i].text;
      }
      EXPECT_EQ(got[i].text, c.warnings[i].text);
    }
  }
}

// Many glyphs with one fault: one warning, counting them.
TEST(FontCompleteness, AFaultOfManyGlyphsIsOneWarning) {
  // The g makes every row of all three glyphs invalid, so neither the rows of a glyph nor the
  // glyphs themselves may add warnings of their own.
  std::string text = Header(3);
  for (const char *name : {"2121", "2122", "2123"}) {
    text += "STARTCHAR " + std::string(name) +
            "\nENCODING 0\nSWIDTH 960 0\nDWIDTH 12 0\nBBX 12 12 0 -2\nBITMAP\n" + Rows("0g0g") +
            "ENDCHAR\n";
  }
  const auto font = Load(text + "ENDFONT\n");
  ASSERT_EQ(font->completeness.warnings.size(), 1u);
  EXPECT_EQ(font->completeness.warnings[0].wording.text,
            "glyph 2121 has a bitmap row that is not hexadecimal");
  // The first glyph is named in the text and the other two are counted here, 3 in all.
  EXPECT_EQ(font->completeness.warnings[0].more, 2u);
}

// The real fonts, whole, give no warning and as many glyphs as they declare; Shinonome cut in
// half keeps the glyphs before the cut and says so.
TEST(FontCompleteness, RealFontsWholeAndCutInHalf) {
  for (const char *name : {"shnmk12.bdf", "shnm6x12r.bdf", "b12.bdf", "knmzn12x.bdf"}) {
    SCOPED_TRACE(name);
    const std::string text = ReadWholeFile(TestFontPath(name));
    const auto font = Load(text);
    ASSERT_TRUE(font->reading.ok);
    // The message is evaluated only when the check fails, so there is a first warning whenever it
    // is read.
    EXPECT_TRUE(font->completeness.warnings.empty()) << font->completeness.warnings[0].wording.text;
    ASSERT_TRUE(font->completeness.declaredGlyphs.has_value());
    EXPECT_EQ(*font->completeness.declaredGlyphs, font->completeness.readGlyphs);
  }
  const std::string whole = ReadWholeFile(TestFontPath("shnmk12.bdf"));
  // The cut is by bytes and may fall inside a glyph or between two.
  const auto half = Load(whole.substr(0, whole.size() / 2));
  ASSERT_TRUE(half->reading.ok);
  // CHARS stands before the glyphs, so the half still declares the whole font's number.
  EXPECT_EQ(*half->completeness.declaredGlyphs, 6879u);
  EXPECT_EQ(half->completeness.readGlyphs, half->glyphs.Count());
  // Half of 6879 is about 3440; the bounds leave room for the header and for glyph blocks of
  // unequal length.
  EXPECT_GT(half->glyphs.Count(), 3000u);
  EXPECT_LT(half->glyphs.Count(), 3500u);
  // The missing ENDFONT and the count are certain, and a glyph cut in two can add a warning
  // between them. That is why the checks take the first and the last, not fixed places.
  ASSERT_GE(half->completeness.warnings.size(), 2u);
  EXPECT_EQ(half->completeness.warnings.front().wording.text,
            "the file ends without ENDFONT: it may be cut short");
  EXPECT_EQ(half->completeness.warnings.back().wording.text,
            "CHARS gives 6879 glyphs; " + std::to_string(half->glyphs.Count()) + " were read");
}

} // namespace
