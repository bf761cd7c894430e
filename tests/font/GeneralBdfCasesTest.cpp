/*
 * Feeds ReadGeneralBdf small BDF texts built in memory, plus a PCF and a gzip file, and checks the
 * outcome down to the wording and line of the error. GlyphBlock and Font build texts whose lines
 * can be counted, which is how the line numbers in the two tables were reached, so a line added to
 * either helper shifts them. One table covers where glyph codes come from, the other inputs that
 * are refused; the last tests cover line splitting, the page layout of stored dots and CR LF
 * endings.
 */
#include "font/GeneralBdfReader.h"

#include "font/WindowBdfReader.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// A glyph block: name, ENCODING line ("" for none), size, rows.
std::string GlyphBlock(const std::string &name, const std::string &encoding, int width, int height,
                       const std::string &row = "") {
  std::string text = "STARTCHAR " + name + "\n";
  if (!encoding.empty()) {
    text += "ENCODING " + encoding + "\n";
  }
  text += "BBX " + std::to_string(width) + " " + std::to_string(height) + " 0 -2\nBITMAP\n";
  // Rows are padded to whole bytes of two digits: width 12 gives (12 + 7) / 8 * 2 = 4 digits,
  // width 6 gives 2.
  const std::string blank(static_cast<std::size_t>((width + 7) / 8 * 2), '0');
  for (int r = 0; r < height; ++r) {
    text += (r == 0 && !row.empty() ? row : blank) + "\n";
  }
  return text + "ENDCHAR\n";
}

// A font: line 1 STARTFONT, line 2 the registry (or a comment), line 3 CHARS, then the glyphs.
std::string Font(const std::string &registry, const std::string &glyphs) {
  return "STARTFONT 2.1\n" +
         (registry.empty() ? "COMMENT no registry\n"s : "CHARSET_REGISTRY \"" + registry + "\"\n") +
         "CHARS 1\n" + glyphs + "ENDFONT\n";
}

// The text and reading mode go in; the rest is compared with what comes out. A refused text has an
// empty list of codes, since a failed read must leave no glyph behind.
struct EncodingCase {
  const char *name;
  std::string text;
  // Automatic takes names that are hexadecimal codes and otherwise turns to ENCODING with a note.
  // Name and Encoding force one source, so their cases expect no such note.
  CodeReading codes;
  // The codes kept, in order, or the refusal.
  std::vector<int32_t> expected;
  std::vector<std::pair<uint32_t, std::string>> messages; // notes, then left-out glyphs
  // 0 on success, and also where the refusal concerns the font as a whole, such as a missing
  // CHARSET_REGISTRY.
  uint32_t errorLine;
  std::string error;
};

// Glyphs start on line 4 and take 5 + height lines each.
const EncodingCase kEncodingCases[] = {
    {"hexadecimal names",
     Font("JISX0208.1990", GlyphBlock("2121", "8481", 12, 12) + GlyphBlock("3021", "1", 12, 12)),
     CodeReading::Automatic,
     {0x2121, 0x3021},
     {},
     0,
     ""},
    {"charNNNN names with ENCODING",
     Font("JISX0208.1983",
          GlyphBlock("char12321", "12321", 16, 16) + GlyphBlock("char8481", "8481", 16, 16)),
     CodeReading::Automatic,
     {0x2121, 0x3021},
     {{4, "glyph names are not JIS codes (char12321); reading codes from ENCODING"}},
     0,
     ""},
    {"U+XXXX names",
     Font("ISO10646", GlyphBlock("U+4E9C", "20124", 12, 12) + GlyphBlock("U+0041", "65", 6, 12) +
                          GlyphBlock("U+FF71", "65393", 6, 12)),
     CodeReading::Automatic,
     {0x41, 0xB1, 0x3021},
     {{4, "glyph names are not JIS codes (U+4E9C); reading codes from ENCODING"}},
     0,
     ""},
    {"Unicode outside JIS X 0208 kept without a code",
     Font("ISO10646-1", GlyphBlock("U+00E9", "233", 8, 16) + GlyphBlock("U+3042", "12354", 16, 16)),
     CodeReading::Automatic,
     {kNoCode, 0x2422},
     {{4, "glyph names are not JIS codes (U+00E9); reading codes from ENCODING"}},
     0,
     ""},
    {"JIS X 0201",
     Font("JISX0201.1976", GlyphBlock("kana_a", "177", 8, 16) + GlyphBlock("yen", "92", 8, 16) +
                               GlyphBlock("wide", "300", 8, 16)),
     CodeReading::Automatic,
     {0x5C, 0xB1},
     {{4, "glyph names are not JIS codes (kana_a); reading codes from ENCODING"},
      {46, "glyph wide (ENCODING 300) is not a single-byte code; left out"}},
     0,
     ""},
    {"ENCODING -1",
     Font("JISX0208.1990",
          GlyphBlock("extra", "-1", 12, 12) + GlyphBlock("kanji", "12321", 12, 12)),
     CodeReading::Automatic,
     {0x3021},
     {{4, "glyph names are not JIS codes (extra); reading codes from ENCODING"},
      {4, "glyph extra has ENCODING -1 (outside the font's encoding); left out"}},
     0,
     ""},
    {"missing CHARSET_REGISTRY",
     Font("", GlyphBlock("char8481", "8481", 12, 12)),
     CodeReading::Automatic,
     {},
     {{4, "glyph names are not JIS codes (char8481); reading codes from ENCODING"}},
     0,
     "the font has no CHARSET_REGISTRY, so its ENCODING values mean nothing certain: add "
     "CHARSET_REGISTRY \"JISX0208.1990\", \"JISX0201.1976\" or \"ISO10646\" to its properties"},
    {"hexadecimal names need no registry",
     Font("", GlyphBlock("2121", "", 12, 12)),
     CodeReading::Automatic,
     {0x2121},
     {},
     0,
     ""},
    {"registry of another code",
     Font("ISO8859", GlyphBlock("A", "65", 8, 16)),
     CodeReading::Encoding,
     {},
     {},
     2,
     "CHARSET_REGISTRY \"ISO8859\" is not one Fontrel reads: give a JISX0208, JISX0201 or "
     "ISO10646 font"},
    {"--codes encoding over hexadecimal names",
     Font("JISX0208.1990", GlyphBlock("3021", "8481", 12, 12)),
     CodeReading::Encoding,
     {0x2121},
     {},
     0,
     ""},
    {"--codes name over other names",
     Font("ISO10646", GlyphBlock("U+4E9C", "20124", 12, 12)),
     CodeReading::Name,
     {},
     {},
     4,
     "glyph name U+4E9C is not a hexadecimal code"},
    {"hexadecimal names out of order",
     Font("", GlyphBlock("3021", "", 12, 12) + GlyphBlock("2121", "", 12, 12)),
     CodeReading::Automatic,
     {},
     {},
     20,
     "glyph 2121 comes after glyph 3021: glyph codes must ascend through the file"},
    {"two glyphs of one code",
     Font("ISO10646", GlyphBlock("U+3000", "12288", 12, 12) + GlyphBlock("space", "12288", 12, 12)),
     CodeReading::Automatic,
     {},
     {{4, "glyph names are not JIS codes (U+3000); reading codes from ENCODING"}},
     21,
     "glyph space has the code of glyph U+3000 (line 4): each code once, please"},
    {"no character the chip draws",
     Font("ISO10646", GlyphBlock("U+1F600", "128512", 12, 12)),
     CodeReading::Automatic,
     {},
     {{4, "glyph names are not JIS codes (U+1F600); reading codes from ENCODING"},
      {4, "glyph U+1F600 (ENCODING 128512) is past U+FFFF, which the chip's library does not "
          "draw; left out"}},
     0,
     "none of the font's 1 glyphs is a character Fontrel keeps"},
};

// Codes read from ENCODING come back ascending whatever the file order: 12321 (0x3021) before 8481
// (0x2121) yields {0x2121, 0x3021}. The same disorder in hexadecimal names is refused. Unicode
// values are converted, so 65393 (U+FF71) becomes 0xB1, while U+00E9 is kept as kNoCode and sorts
// first.
TEST(GeneralBdfReader, EncodingCases) {
  for (const EncodingCase &c : kEncodingCases) {
    SCOPED_TRACE(c.name);
    GlyphSet glyphs;
    const BdfGlyphReading reading = ReadGeneralBdf(c.text, c.codes, glyphs);
    EXPECT_EQ(reading.ok, c.error.empty());
    // The error fields are compared on success too, where they must be 0 and empty.
    EXPECT_EQ(reading.error.line, c.errorLine);
    EXPECT_EQ(reading.error.wording.text, c.error);
    std::vector<int32_t> codes;
    for (std::size_t i = 0; i < glyphs.Count(); ++i) {
      codes.push_back(glyphs.Glyph(i).code);
    }
    EXPECT_EQ(codes, c.expected);
    std::vector<std::pair<uint32_t, std::string>> messages;
    for (const auto *list : {&reading.notes, &reading.leftOut}) {
      for (const FontMessage &message : *list) {
        messages.emplace_back(message.line, message.wording.text);
      }
    }
    EXPECT_EQ(messages, c.messages);
  }
}

struct BadInput {
  const char *name;
  std::string bytes;
  uint32_t line;
  const char *message;
  // kBdfWrongSizeMessage for refusals over glyph size, otherwise the empty string. EXPECT_STREQ
  // tells null from empty, so the reader must not leave a null pointer here.
  const char *readerMessage;
};

TEST(GeneralBdfReader, InputsThatAreNoFontItTakes) {
  const std::string pcf = ReadWholeFile(TestFontPath("shnm6x12r.pcf"));
  // This path lies outside the test fonts, so the machine running the test needs this X11 font
  // installed.
  const std::string gzip = ReadWholeFile("/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz");
  // An empty string would meet the refusal for empty input, and that mismatch would hide the
  // missing font file.
  ASSERT_FALSE(pcf.empty());
  ASSERT_FALSE(gzip.empty());
  const BadInput inputs[] = {
      {"PCF", pcf, 0, "is a PCF font, not a BDF font", ""},
      {"gzip", gzip, 0, "is gzip-compressed, not a BDF font", ""},
      {"empty", "", 0, "is empty, not a BDF font", ""},
      {"text", "Dear reader,\nthis is a letter.\n", 0, "holds no glyph: it is not a BDF font", ""},
      {"blank first line", "\nSTARTFONT 2.1\n", 0, "holds no glyph: it is not a BDF font", ""},
      {"no glyphs", "STARTFONT 2.1\nCHARS 0\nENDFONT\n", 0, "no BDF glyphs found", ""},
      {"proportional",
       Font("ISO10646", GlyphBlock("U+0041", "65", 6, 12) + GlyphBlock("U+0069", "105", 5, 12)), 23,
       "glyph U+0069 is 5×12 in a font of 6×12 glyphs: proportional fonts are not supported; "
       "give a monospaced font (one full width and its half)",
       kBdfWrongSizeMessage},
      {"mixed sizes", Font("", GlyphBlock("2121", "", 12, 12) + GlyphBlock("2122", "", 16, 16)), 21,
       "glyph 2122 is 16×16, the glyphs before it are 12 dots high: a font of mixed sizes; give "
       "one font per size",
       kBdfWrongSizeMessage},
      {"too small", Font("", GlyphBlock("2121", "", 5, 7)), 5,
       "glyph 2121 is 5×7: Fontrel takes fonts 8 to 24 dots high, glyphs up to 32 dots wide",
       kBdfWrongSizeMessage},
      {"too large", Font("", GlyphBlock("2121", "", 32, 32)), 5,
       "glyph 2121 is 32×32: Fontrel takes fonts 8 to 24 dots high, glyphs up to 32 dots wide",
       kBdfWrongSizeMessage},
      {"rows missing", "STARTCHAR 41\nBBX 8 8 0 0\nBITMAP\n00\nENDCHAR\n", 5,
       "glyph 41 has 1 bitmap rows; its BBX says 8", ""},
      {"row not hexadecimal", "STARTCHAR 41\nBBX 8 8 0 0\nBITMAP\nzz\n", 4,
       "glyph 41 has a bitmap row that is not hexadecimal", ""},
      {"no BBX", "STARTCHAR 41\nBITMAP\n", 2, "glyph 41 has no BBX line before its BITMAP", ""},
      {"no ENDCHAR", "STARTCHAR 41\nBBX 8 8 0 0\nSTARTCHAR 42\n", 3,
       "glyph 41 has no ENDCHAR before this STARTCHAR", ""},
      {"ENDCHAR alone", "ENDCHAR\n", 1, "ENDCHAR outside a glyph (no STARTCHAR before it)", ""},
      // Numbers past 32 bits, which once aliased to others, and rows that are no bitmap row.
      {"ENCODING past 32 bits", "STARTCHAR 41\nENCODING 4294979617\nBBX 8 8 0 0\n", 2,
       "glyph 41 has an ENCODING out of range", ""},
      {"BBX past 32 bits", "STARTCHAR 41\nBBX 4294967312 16 0 0\n", 2,
       "glyph 41 has a BBX size out of range", ""},
      {"row -1", "STARTCHAR 41\nBBX 8 8 0 0\nBITMAP\n-1\n", 4,
       "glyph 41 has a bitmap row that is not hexadecimal", ""},
      {"row of too many digits", "STARTCHAR 41\nBBX 8 8 0 0\nBITMAP\nFFF\n", 4,
       "glyph 41 has a bitmap row of more than 2 hexadecimal digits", ""},
  };
  for (const BadInput &input : inputs) {
    SCOPED_TRACE(input.name);
    GlyphSet glyphs;
    const BdfGlyphReading reading = ReadGeneralBdf(input.bytes, CodeReading::Automatic, glyphs);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.error.line, input.line);
    EXPECT_EQ(reading.error.wording.text, input.message);
    EXPECT_STREQ(reading.readerMessage, input.readerMessage);
    // Glyphs read before the fault must be gone as well: in the mixed-size case a complete first
    // glyph precedes the refused one.
    EXPECT_EQ(glyphs.Count(), 0u);
  }
}

// What the general reader takes as BDF that it once misread: a long comment's tail is no keyword,
// and blanks after a keyword do not hide it.
TEST(GeneralBdfReader, LinesAreReadWholeAndKeywordsWithTrailingBlanks) {
  std::string rows;
  for (int r = 0; r < 8; ++r) {
    rows += r == 0 ? "80 \n" : "00\n";
  }
  // COMMENT and its space are 8 characters and 503 letters make 511, so ENDCHAR starts at offset
  // 511. A reader taking lines in pieces of 511 characters would see it as a line of its own and
  // refuse an ENDCHAR outside a glyph.
  const struct {
    const char *name;
    std::string text;
  } cases[] = {
      {"comment longer than a line piece", "COMMENT " + std::string(503, 'a') +
                                               "ENDCHAR\nSTARTCHAR 41\nBBX 8 8 0 0\nBITMAP\n" +
                                               rows + "ENDCHAR\n"},
      {"blanks after keywords", "STARTCHAR 41\nBBX 8 8 0 0 \nBITMAP \n" + rows + "ENDCHAR \n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    GlyphSet glyphs;
    const BdfGlyphReading reading = ReadGeneralBdf(c.text, CodeReading::Automatic, glyphs);
    ASSERT_TRUE(reading.ok) << reading.error.line << ": " << reading.error.wording.text;
    ASSERT_EQ(glyphs.Count(), 1u);
    EXPECT_EQ(glyphs.Glyph(0).columns[0], 0x80);
  }
}

// The text gives each row as 16 bits with the left dot highest; the set stores a byte per column
// and page with the top row in bit 7. The dot (9, 10) is thus 0040 in the text and, two rows into
// the second page, bit 7 - 2 = 5, or 0x20, in the last byte.
TEST(GeneralBdfReader, PagesHoldRowsEightByEight) {
  // A 10 x 11 glyph: pages of rows 0-7 and 8-10. Ink at (0, 0), (9, 7), (1, 8) and (9, 10).
  std::string text = "STARTCHAR 2121\nBBX 10 11 0 0\nBITMAP\n8000\n";
  for (int r = 1; r < 11; ++r) {
    text += r == 7 ? "0040\n" : r == 8 ? "4000\n" : r == 10 ? "0040\n" : "0000\n";
  }
  text += "ENDCHAR\n";
  GlyphSet glyphs;
  ASSERT_TRUE(ReadGeneralBdf(text, CodeReading::Automatic, glyphs).ok);
  const GlyphView glyph = glyphs.Glyph(0);
  ASSERT_EQ(glyph.Pages(), 2);
  // Two pages of 10 columns make 20 bytes. Comparing them all also checks that rows 11 to 15,
  // below the glyph, stay clear.
  const std::vector<uint8_t> columns(glyph.columns, glyph.columns + glyph.ByteCount());
  const std::vector<uint8_t> expected = {0x80, 0,    0, 0, 0, 0, 0, 0, 0, 0x01,
                                         0,    0x80, 0, 0, 0, 0, 0, 0, 0, 0x20};
  EXPECT_EQ(columns, expected);
}

TEST(GeneralBdfReader, CrLfLinesAndLineNumbers) {
  const std::string text = "STARTFONT 2.1\r\nSTARTCHAR 2121\r\nBBX 12 12 0 -2\r\nBITMAP\r\n";
  GlyphSet glyphs;
  const BdfGlyphReading reading =
      ReadGeneralBdf(text + "0000\r\nENDCHAR\r\n", CodeReading::Automatic, glyphs);
  EXPECT_EQ(reading.error.line, 6u);
  EXPECT_EQ(reading.error.wording.text, "glyph 2121 has 1 bitmap rows; its BBX says 12");
}

} // namespace
