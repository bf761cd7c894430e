/*
 * Checks how BDF text is read for the commands that write fixed formats. The text goes through a
 * temporary stream into a CommandFont, where glyphs the fixed formats take land in classic and
 * glyphs of other sizes in others. The window's reader gives the records to compare with, and the
 * header and binary writers turn stores into bytes for comparison. The outcome in reading.ok has
 * to be looked at before the records mean anything.
 */
#include "font/ClassicFontLoad.h"

#include "TestStreams.h"
#include "font/BdfReader.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A failed read is not reported here: it stays in the returned font's reading, which the tests
// check first.
std::unique_ptr<CommandFont> LoadClassic(const std::string &text, CodeReading codes) {
  auto font = std::make_unique<CommandFont>();
  FilePtr file = StreamOf(text);
  ReadFontForCommands(file.get(), codes, *font);
  return font;
}

GlyphStore WindowStore(const std::string &text) {
  GlyphStore store;
  FilePtr file = StreamOf(text);
  EXPECT_TRUE(ReadBdfFont(file.get(), store).Succeeded());
  return store;
}

// A failed ASSERT returns from this helper only, and the calling test goes on. The counts come
// first so that no index runs past the end of actual.
void ExpectSameRecords(const GlyphStore &actual, const GlyphStore &expected) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (uint32_t i = 0; i < expected.Count(); ++i) {
    ASSERT_TRUE(actual.Element(i) == expected.Element(i)) << "record " << i;
  }
}

std::string HeaderOf(const GlyphStore &store) {
  return BytesWrittenBy([&](std::FILE *out) { WriteSingleByteHeader(store, out); });
}

std::string BinaryOf(const GlyphStore &store) {
  return BytesWrittenBy([&](std::FILE *out) { WriteMultiByteBinary(store, out); });
}

// Every way of reading the Shinonome 12-dot fonts gives the window's records, so header and
// binary write the same bytes whichever way the codes are read.
TEST(ClassicFontLoad, ShinonomeTwelveDotRecordsAreTheWindowsWhateverTheReading) {
  for (const char *name : {"shnmk12.bdf", "shnm6x12r.bdf"}) {
    SCOPED_TRACE(name);
    const std::string text = ReadWholeFile(TestFontPath(name));
    const GlyphStore window = WindowStore(text);
    for (const CodeReading codes :
         {CodeReading::Automatic, CodeReading::Name, CodeReading::Encoding}) {
      const auto load = LoadClassic(text, codes);
      ASSERT_TRUE(load->reading.ok) << load->reading.error.text;
      EXPECT_EQ(load->others.Count(), 0u);
      EXPECT_EQ(load->readByWindowReader, codes != CodeReading::Encoding);
      ExpectSameRecords(load->classic, window);
    }
    // The one reading that does not go through the window's reader has its written bytes compared
    // as well.
    const auto encoding = LoadClassic(text, CodeReading::Encoding);
    EXPECT_EQ(HeaderOf(encoding->classic), HeaderOf(window));
    EXPECT_EQ(BinaryOf(encoding->classic), BinaryOf(window));
  }
}

// A Unicode 12-dot font gives the binary the same slots the JIS font would: 亜 (U+4E9C) lands in
// the slot of JIS 3021.
TEST(ClassicFontLoad, UnicodeFontFillsTheBinaryByJisCode) {
  const auto load = LoadClassic(ReadWholeFile(TestFontPath("b12.bdf")), CodeReading::Automatic);
  ASSERT_TRUE(load->reading.ok) << load->reading.error.text;
  ASSERT_EQ(load->reading.notes.size(), 1u);
  EXPECT_EQ(load->reading.notes[0].text,
            "glyph names are not JIS codes (U+0000); reading codes from ENCODING");
  const std::string binary = BinaryOf(load->classic);
  ASSERT_EQ(binary.size(), 258048u);
  // Without this flag a font lacking JIS 3021 would pass with nothing in the loop checked.
  bool found = false;
  for (uint32_t i = 0; i < load->classic.Count(); ++i) {
    const GlyphRecord &record = load->classic.Element(i);
    if (record.jisCode == 0x3021) {
      found = true;
      EXPECT_EQ(record.sjisCode, 0x889F);
      // Offset 45288 is 1887 × 24: a slot is 24 bytes, the upper band followed by the lower.
      const std::string slot = binary.substr(45288, 24);
      EXPECT_EQ(slot, std::string(record.upperBand.begin(), record.upperBand.end()) +
                          std::string(record.lowerBand.begin(), record.lowerBand.end()));
    }
  }
  EXPECT_TRUE(found);
}

// A font whose glyph size the format cannot take, with the line and text of the refusal expected.
struct SizeCase {
  const char *file;
  ClassicFormat format;
  uint32_t line;
  const char *message;
};

TEST(ClassicFontLoad, FixedFormatsRefuseOtherSizesByName) {
  const SizeCase cases[] = {
      {"shnmk16.bdf", ClassicFormat::Binary, 34,
       "glyph 2121 is 16×16; `binary` writes 12×12 glyphs (use `subset` or `render` for other "
       "sizes)"},
      {"shnmk14.bdf", ClassicFormat::Header, 34,
       "glyph 2121 is 14×14; `header` writes 6×12 glyphs (use `subset` or `render` for other "
       "sizes)"},
      {"shnm8x16r.bdf", ClassicFormat::Header, 34,
       "glyph 01 is 8×16; `header` writes 6×12 glyphs (use `subset` or `render` for other "
       "sizes)"},
  };
  for (const SizeCase &c : cases) {
    SCOPED_TRACE(c.file);
    const auto load = LoadClassic(ReadWholeFile(TestFontPath(c.file)), CodeReading::Automatic);
    // A wrong size is no read error: the glyphs are kept in others, and the refusal is made only
    // for the format asked about.
    ASSERT_TRUE(load->reading.ok);
    EXPECT_EQ(load->classic.Count(), 0u);
    ASSERT_GT(load->others.Count(), 0u);
    const FontMessage refusal = FixedFormatRefusal(load->others, c.format);
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.text, c.message);
  }
}

} // namespace
