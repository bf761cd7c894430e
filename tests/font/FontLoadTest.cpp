#include "font/FontLoad.h"

#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "font/WindowBdfReader.h"
#include "support/ClassicRecords.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<LoadedFont> Load(const std::string &text, CodeReading codes) {
  auto font = std::make_unique<LoadedFont>();
  ReadFont(text, codes, *font);
  return font;
}

GlyphSet WindowGlyphs(const std::string &text) {
  GlyphSet glyphs;
  FilePtr file = StreamOf(text);
  EXPECT_TRUE(ReadWindowBdf(file.get(), glyphs).Succeeded());
  return glyphs;
}

// Code, size and every byte of the cell.
void ExpectSameGlyphs(const GlyphSet &actual, const GlyphSet &expected) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (std::size_t i = 0; i < expected.Count(); ++i) {
    const GlyphView a = actual.Glyph(i);
    const GlyphView e = expected.Glyph(i);
    ASSERT_EQ(a.code, e.code) << "glyph " << i;
    ASSERT_EQ(a.width, e.width) << "glyph " << i;
    ASSERT_EQ(a.height, e.height) << "glyph " << i;
    ASSERT_EQ(a.stride, e.stride) << "glyph " << i;
    ASSERT_EQ(std::vector<uint8_t>(a.columns, a.columns + a.Pages() * a.stride),
              std::vector<uint8_t>(e.columns, e.columns + e.Pages() * e.stride))
        << "glyph " << i;
  }
}

std::string HeaderOf(const GlyphSet &glyphs) {
  return BytesWrittenBy([&](std::FILE *out) { WriteSingleByteHeader(glyphs, out); });
}

std::string BinaryOf(const GlyphSet &glyphs) {
  return BytesWrittenBy([&](std::FILE *out) { WriteMultiByteBinary(glyphs, out); });
}

// Every way of reading the Shinonome 12-dot fonts gives the window's glyphs, so header and binary
// write the same bytes whichever way the codes are read.
TEST(FontLoad, ShinonomeTwelveDotGlyphsAreTheWindowsWhateverTheReading) {
  for (const char *name : {"shnmk12.bdf", "shnm6x12r.bdf"}) {
    SCOPED_TRACE(name);
    const std::string text = ReadWholeFile(TestFontPath(name));
    const GlyphSet window = WindowGlyphs(text);
    for (const CodeReading codes :
         {CodeReading::Automatic, CodeReading::Name, CodeReading::Encoding}) {
      const auto load = Load(text, codes);
      ASSERT_TRUE(load->reading.ok) << load->reading.error.wording.text;
      EXPECT_EQ(load->readByWindowReader, codes != CodeReading::Encoding);
      ExpectSameGlyphs(load->glyphs, window);
    }
    const auto encoding = Load(text, CodeReading::Encoding);
    EXPECT_EQ(HeaderOf(encoding->glyphs), HeaderOf(window));
    EXPECT_EQ(BinaryOf(encoding->glyphs), BinaryOf(window));
  }
}

// A 12-dot glyph whose rows set bits past its width: both readers keep them in its classic cell,
// where the window has always kept them, and nowhere else.
struct PastWidthCase {
  const char *name;
  const char *bbx;
  std::vector<std::string> rows;
  std::vector<uint8_t> upperBand; // the cell's 12 columns, rows 0-7
};

TEST(FontLoad, InkPastTheWidthIsKeptAlikeByBothReadings) {
  const std::vector<uint8_t> eight(8, 0xFF);
  const PastWidthCase cases[] = {
      {"half width, rows FF",
       "6 12 0 -2",
       std::vector<std::string>(12, "FF"),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"half width, rows 04",
       "6 12 0 -2",
       std::vector<std::string>(12, "04"),
       {0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}},
      {"full width, rows FFFF", "12 12 0 -2", std::vector<std::string>(12, "FFFF"),
       std::vector<uint8_t>(12, 0xFF)},
  };
  for (const PastWidthCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::string font = "STARTFONT 2.1\nCHARSET_REGISTRY \"JISX0201.1976\"\nCHARS 1\n"
                       "STARTCHAR 41\nENCODING 65\nBBX " +
                       std::string(c.bbx) + "\nBITMAP\n";
    for (const std::string &row : c.rows) {
      font += row + "\n";
    }
    font += "ENDCHAR\nENDFONT\n";
    const auto byName = Load(font, CodeReading::Name);
    const auto byEncoding = Load(font, CodeReading::Encoding);
    ASSERT_TRUE(byName->reading.ok) << byName->reading.error.wording.text;
    ASSERT_TRUE(byEncoding->reading.ok) << byEncoding->reading.error.wording.text;
    ExpectSameGlyphs(byEncoding->glyphs, byName->glyphs);
    const GlyphRecord record = RecordOf(byName->glyphs.Glyph(0));
    EXPECT_EQ(std::vector<uint8_t>(record.upperBand.begin(), record.upperBand.end()), c.upperBand);
  }
}

// A Unicode 12-dot font gives the binary the same slots the JIS font would: 亜 (U+4E9C) lands in
// the slot of JIS 3021. Its characters without a JIS code stay, for the outputs indexed by
// Unicode.
TEST(FontLoad, UnicodeFontFillsTheBinaryByJisCodeAndKeepsEveryCharacter) {
  const auto load = Load(ReadWholeFile(TestFontPath("b12.bdf")), CodeReading::Automatic);
  ASSERT_TRUE(load->reading.ok) << load->reading.error.wording.text;
  ASSERT_EQ(load->reading.notes.size(), 1u);
  EXPECT_EQ(load->reading.notes[0].wording.text,
            "glyph names are not JIS codes (U+0000); reading codes from ENCODING");
  EXPECT_EQ(load->glyphs.KeyedBy(), GlyphSet::Keys::Unicode);
  EXPECT_TRUE(load->reading.leftOut.empty());
  const std::string binary = BinaryOf(load->glyphs);
  ASSERT_EQ(binary.size(), 258048u);
  const UnicodeTable none{};
  const std::size_t a = load->glyphs.FindCharacter(0x4E9C, none);
  ASSERT_LT(a, load->glyphs.Count());
  const GlyphRecord record = RecordOf(load->glyphs.Glyph(a));
  EXPECT_EQ(record.jisCode, 0x3021);
  EXPECT_EQ(binary.substr(45288, 24),
            std::string(record.upperBand.begin(), record.upperBand.end()) +
                std::string(record.lowerBand.begin(), record.lowerBand.end()));
  // 한 (U+D55C) has no JIS code; the font still draws it.
  const std::size_t han = load->glyphs.FindCharacter(0xD55C, none);
  ASSERT_LT(han, load->glyphs.Count());
  EXPECT_EQ(load->glyphs.Glyph(han).code, kNoCode);
  EXPECT_EQ(load->glyphs.UnicodeOf(han), 0xD55Cu);
}

struct SizeCase {
  const char *file;
  uint32_t line;
  const char *name;
};

// The first glyph that is not 12-dot, by which header and binary refuse a font.
TEST(FontLoad, FirstNonClassicGlyphIsFoundWithItsOrigin) {
  const SizeCase cases[] = {
      {"shnmk16.bdf", 34, "2121"},
      {"shnmk14.bdf", 34, "2121"},
      {"shnm8x16r.bdf", 34, "01"},
  };
  for (const SizeCase &c : cases) {
    SCOPED_TRACE(c.file);
    const auto load = Load(ReadWholeFile(TestFontPath(c.file)), CodeReading::Automatic);
    ASSERT_TRUE(load->reading.ok);
    const std::size_t first = FirstNonClassicGlyph(load->glyphs);
    ASSERT_LT(first, load->glyphs.Count());
    EXPECT_EQ(load->glyphs.OriginOf(first).line, c.line);
    EXPECT_EQ(load->glyphs.OriginOf(first).name, c.name);
  }
  const auto classic = Load(ReadWholeFile(TestFontPath("shnmk12.bdf")), CodeReading::Automatic);
  EXPECT_EQ(FirstNonClassicGlyph(classic->glyphs), classic->glyphs.Count());
}

} // namespace
