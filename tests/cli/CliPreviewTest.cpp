// preview prints the display's text line and, when the font has the glyph, its 16 rows of cells.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// The 16 rows the preview must print for a glyph, straight from the font's text: rows 0-11 from
// the bitmap, rows 12-15 always paper.
std::string ExpectedCells(const BdfGlyph &glyph) {
  std::string cells;
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 12; ++column) {
      // The test of the row comes first, so rows past the twelfth print as paper even if the glyph
      // has them. Every row has 12 cells whatever the glyph's width, making 16 * 13 = 208
      // characters with the line ends.
      cells += row < 12 && glyph.Ink(column, row) ? '#' : '.';
    }
    cells += '\n';
  }
  return cells;
}

BdfGlyph FindGlyph(const std::string &fontPath, int32_t code) {
  const std::vector<BdfGlyph> glyphs = ParseBdfGlyphs(ReadFileBytes(fontPath));
  const auto found = std::find_if(glyphs.begin(), glyphs.end(),
                                  [code](const BdfGlyph &glyph) { return glyph.code == code; });
  // A code the font lacks yields a default BdfGlyph, so callers that need a real one must check
  // for it.
  return found != glyphs.end() ? *found : BdfGlyph();
}

TEST(CliPreviewTest, DrawsAOfShinonomeAsItsBitmapReads) {
  TempFolder folder;
  const std::string font = TestFontPath("shnmk12.bdf");
  const BdfGlyph a = FindGlyph(font, 0x3021);
  // Rules out that default glyph before its cells are used as the expected drawing.
  ASSERT_EQ(a.rows.size(), 12u);

  const CliResult result = RunCli({"preview", font, "3021"}, folder.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "JIS:3021, SJIS:889f\n" + ExpectedCells(a));
  EXPECT_EQ(result.err, "");
}

struct PreviewCase {
  const char *name;
  const char *font;
  const char *code; // as typed
  const char *text; // the text line
  int32_t glyph;    // the glyph drawn, or -1 for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PreviewCase. Without it a failing case is shown as raw bytes.
void PrintTo(const PreviewCase &value, std::ostream *out) { *out << value.name; }

// Hexadecimal is tried before characters: "A" is code a, not 41, while "z" is no hex digit and so
// means the character 7a. A code without a glyph is no error and still gets its text line. For
// 2422 the even row 24 gives lead byte 82, and 22 + 7e gives the trail byte a0.
const PreviewCase kPreviewCases[] = {
    {"HalfWidthLetter", "shnm6x12r.bdf", "41", "JIS:41, SJIS:41", 0x41},
    {"PrefixedCode", "shnmk12.bdf", "0x2422", "JIS:2422, SJIS:82a0", 0x2422},
    {"UpperCaseDigits", "shnmk12.bdf", "7E7e", "JIS:7e7e, SJIS:effc", -1},
    {"LastGlyph", "shnmk12.bdf", "7426", "JIS:7426, SJIS:eaa4", 0x7426},
    {"CodeWithoutGlyph", "shnmk12.bdf", "2f21", "JIS:2f21, SJIS:8840", -1},
    {"NegativeCode", "shnmk12.bdf", "-1", "JIS:ffffffff, SJIS:ffffffff", -1},
    {"LetterThatIsAHexDigit", "shnm6x12r.bdf", "A", "JIS:a, SJIS:a", 0xa},
    {"Character", "shnm6x12r.bdf", "z", "JIS:7a, SJIS:7a", 0x7a},
    {"UnicodeNotation", "shnm6x12r.bdf", "U+007A", "JIS:7a, SJIS:7a", 0x7a},
    {"KanjiCharacter", "shnmk12.bdf", "\xe4\xba\x9c", "JIS:3021, SJIS:889f", 0x3021},
    {"KanjiUnicodeNotation", "shnmk12.bdf", "u+4e9c", "JIS:3021, SJIS:889f", 0x3021},
    {"HalfWidthKatakana", "shnm6x12r.bdf", "\xef\xbd\xb1", "JIS:b1, SJIS:b1", 0xb1},
};

class CliPreviewCaseTest : public testing::TestWithParam<PreviewCase> {};

TEST_P(CliPreviewCaseTest, PrintsTextAndGlyphWhenThereIsOne) {
  const PreviewCase &preview = GetParam();
  TempFolder folder;
  const std::string font = TestFontPath(preview.font);
  // With -1 the text line must be the whole output, since the comparison below is exact.
  const std::string cells = preview.glyph < 0 ? "" : ExpectedCells(FindGlyph(font, preview.glyph));

  const CliResult result = RunCli({"preview", font, preview.code}, folder.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, std::string(preview.text) + "\n" + cells);
}

INSTANTIATE_TEST_SUITE_P(Codes, CliPreviewCaseTest, testing::ValuesIn(kPreviewCases),
                         [](const testing::TestParamInfo<PreviewCase> &info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // names must be unique, which binds the name of each new row in the
                           // table.
                           return std::string(info.param.name);
                         });

} // namespace
