// info reports what a font holds and what each output keeps of it. The figures are checked
// against the test's own reading of the font text and against hand-made fonts.
#include "cli/JsonValue.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Expected values for one font, filled in from the font's own text so that ExpectFigures can hold
// them against the program's JSON. The header range 20-df has 192 codes, and headerCodes,
// blankCodes and unwrittenCodes split it completely: codes with a glyph, gaps before the last line
// written, and codes after that line.
struct Figures {
  int64_t glyphs = 0;
  int64_t fullWidth = 0;
  int64_t halfWidth = 0;
  int32_t firstCode = 0;
  int32_t lastCode = 0;
  std::vector<int32_t> headerCodes;
  int64_t blankCodes = 0;
  int64_t unwrittenCodes = 0;
  std::vector<int32_t> binaryCodes;
  std::vector<int32_t> droppedCodes;
  std::vector<int32_t> columnLoss;
  std::vector<int32_t> longGlyphs;
};

// Both bytes must lie in 21-7e, which gives the 94 x 94 grid. 0x2200 fails on its cell 00 and
// 0x217F on its cell 7f. A single-byte code such as 0x41 has row 0 and fails too.
bool IsJisX0208(int32_t code) {
  const int32_t row = code >> 8;
  const int32_t cell = code & 0xFF;
  return code <= 0xFFFF && row >= 0x21 && row <= 0x7E && cell >= 0x21 && cell <= 0x7E;
}

// The figures of a well-formed font (ascending, unique codes), from its text alone.
Figures FiguresFromText(const std::string &text) {
  Figures figures;
  // The text must hold at least one glyph, since front() and back() are read unchecked. Ascending
  // codes make those two the lowest and highest.
  const std::vector<BdfGlyph> glyphs = ParseBdfGlyphs(text);
  figures.glyphs = static_cast<int64_t>(glyphs.size());
  figures.firstCode = glyphs.front().code;
  figures.lastCode = glyphs.back().code;
  for (const BdfGlyph &glyph : glyphs) {
    (glyph.width == 6 ? figures.halfWidth : figures.fullWidth) += 1;
    // 32 to 223 is 20-df, the codes the header holds. Each glyph lands in exactly one of the three
    // branches, so headerCodes, binaryCodes and droppedCodes add up to all glyphs.
    if (glyph.code >= 32 && glyph.code <= 223) {
      figures.headerCodes.push_back(glyph.code);
      bool lost = false;
      // A header glyph keeps columns 0-5 only, so one inked cell in columns 6-11 within the first
      // 12 rows is enough to list the code.
      for (int column = 6; column < 12; ++column) {
        for (int row = 0; row < 12; ++row) {
          lost = lost || glyph.Ink(column, row);
        }
      }
      if (lost) {
        figures.columnLoss.push_back(glyph.code);
      }
    } else if (IsJisX0208(glyph.code) && (glyph.code >> 8) < 0x75) {
      // Rows 75-7e are valid in the grid but are left out of the binary, so they fall through to
      // the dropped codes.
      figures.binaryCodes.push_back(glyph.code);
    } else {
      figures.droppedCodes.push_back(glyph.code);
    }
    // Stands apart from the branches above: a glyph of more than 12 rows is listed here as well as
    // under the output that holds it.
    if (glyph.rows.size() > 12) {
      figures.longGlyphs.push_back(glyph.code);
    }
  }
  // The header has a line for every code up to the last one the font has, at most 223.
  const int32_t lastLine = std::min(figures.lastCode, 223);
  // With 7e (126) as the last code there are 126 - 31 = 95 lines. Three glyphs among them leave 92
  // blank codes, and 192 - 95 = 97 are unwritten. A last code below 32 gives no lines at all, so
  // all 192 are unwritten.
  const int64_t lines = lastLine < 32 ? 0 : lastLine - 31;
  figures.blankCodes = lines - static_cast<int64_t>(figures.headerCodes.size());
  figures.unwrittenCodes = 192 - lines;
  return figures;
}

// Keeps the order of the JSON list, so comparing the result with an expected vector checks order
// as well as content.
std::vector<int32_t> CodesOf(const JsonValue &list, const std::string &key) {
  std::vector<int32_t> codes;
  for (const JsonValue &item : list.items) {
    codes.push_back(static_cast<int32_t>(item[key].number));
  }
  return codes;
}

// Demands a clean run: exit code 0 and nothing on standard error, so a font that causes a warning
// fails here.
JsonValue InfoJson(const std::string &font, const TempFolder &folder) {
  const CliResult result = RunCli({"info", "--json", font}, folder.Path());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::optional<JsonValue> json = ParseJson(result.out);
  EXPECT_TRUE(json.has_value()) << result.out;
  // ASSERT macros cannot be used in a function that returns a value. If parsing fails, an empty
  // JsonValue goes back and the caller's comparisons fail, instead of an empty optional being
  // dereferenced.
  return json.value_or(JsonValue());
}

void ExpectFigures(const JsonValue &json, const Figures &figures) {
  EXPECT_EQ(json["glyphs"].number, figures.glyphs);
  EXPECT_EQ(json["fullWidth"].number, figures.fullWidth);
  EXPECT_EQ(json["halfWidth"].number, figures.halfWidth);
  EXPECT_EQ(json["firstCode"].number, figures.firstCode);
  EXPECT_EQ(json["lastCode"].number, figures.lastCode);
  const JsonValue &header = json["header"];
  EXPECT_EQ(header["codes"].Numbers(), figures.headerCodes);
  EXPECT_EQ(header["blankCodes"].number, figures.blankCodes);
  EXPECT_EQ(header["unwrittenCodes"].number, figures.unwrittenCodes);
  EXPECT_EQ(header["missingCodes"].number, figures.blankCodes + figures.unwrittenCodes);
  // A glyph takes 12 bytes and a blank code 24. A font with no single-byte glyphs whose last code
  // is past df has 192 blanks, hence 192 * 24 = 4608 bytes.
  EXPECT_EQ(header["arrayBytes"].number,
            12 * static_cast<int64_t>(figures.headerCodes.size()) + 24 * figures.blankCodes);
  EXPECT_EQ(json["binary"]["codes"].Numbers(), figures.binaryCodes);
  EXPECT_EQ(CodesOf(json["dropped"], "code"), figures.droppedCodes);
  EXPECT_EQ(json["inkLost"]["headerColumns6to11"].Numbers(), figures.columnLoss);
  EXPECT_EQ(CodesOf(json["inkLost"]["rowsPast12"], "code"), figures.longGlyphs);
}

// The half-width font comes first so that codes still ascend across the join. The other way round,
// FiguresFromText would take ff for the last code.
std::string BothFontsText() {
  return ReadFileBytes(TestFontPath("shnm6x12r.bdf")) + ReadFileBytes(TestFontPath("shnmk12.bdf"));
}

TEST(CliInfoTest, ShinonomeKanjiFont) {
  TempFolder folder;
  const std::string font = TestFontPath("shnmk12.bdf");
  const Figures figures = FiguresFromText(ReadFileBytes(font));
  // Pins the test's own reading to a known count, so that the two sides cannot agree on a font
  // read only in part.
  ASSERT_EQ(figures.glyphs, 6879);
  ExpectFigures(InfoJson(font, folder), figures);
}

TEST(CliInfoTest, ShinonomeHalfWidthFont) {
  TempFolder folder;
  const std::string font = TestFontPath("shnm6x12r.bdf");
  const Figures figures = FiguresFromText(ReadFileBytes(font));
  ASSERT_EQ(figures.glyphs, 256);
  const JsonValue json = InfoJson(font, folder);
  ExpectFigures(json, figures);
  // Codes 0-1f and e0-ff are in neither output.
  EXPECT_EQ(json["dropped"].items.size(), 64u);
  EXPECT_EQ(json["dropped"].items[0]["reason"].text, "single-byte-outside-20-df");
}

TEST(CliInfoTest, BothShinonomeFontsInOneFile) {
  TempFolder folder;
  WriteFileBytes(folder / "both.bdf", BothFontsText());
  const Figures figures = FiguresFromText(BothFontsText());
  ASSERT_EQ(figures.glyphs, 6879 + 256);
  ExpectFigures(InfoJson("both.bdf", folder), figures);
}

TEST(CliInfoTest, TextReportOfBothFonts) {
  TempFolder folder;
  WriteFileBytes(folder / "both.bdf", BothFontsText());
  const CliResult result = RunCli({"info", "both.bdf"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Each piece is looked for on its own, so their order in the report is not checked. The array
  // size follows from 192 glyphs * 12 bytes = 2304. The binary's list of ranges goes on past the
  // piece given, which therefore has no line end.
  for (const char *line : {
           "font: both.bdf\n",
           "glyphs: 7135 (full-width 6879, half-width 256)\n",
           "codes: 0-7426\n",
           "header: 192 glyphs, an array of 2304 bytes\n",
           "  holds: 20-df\n",
           "  codes 20-df missing: 0 (0 written as 24 zero bytes, 0 not written)\n",
           "binary: 6879 glyphs\n",
           "  holds: 2121-217e, 2221-222e,",
           "dropped, in neither output: 64\n",
           "  single-byte code outside 20-df: 0-1f, e0-ff\n",
       }) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
  }
}

// odd-glyphs.bdf holds one glyph of each kind the outputs lose (see its comments).
TEST(CliInfoTest, EveryWayOfLosingAGlyph) {
  TempFolder folder;
  const JsonValue json = InfoJson(CliDataPath("odd-glyphs.bdf"), folder);

  // These figures are written by hand because FiguresFromText would sort two glyphs differently:
  // it drops 0x217F and puts 0x2221 in the binary. The ten glyphs are two in the header, three in
  // the binary and five dropped.
  EXPECT_EQ(json["glyphs"].number, 10);
  EXPECT_EQ(json["halfWidth"].number, 3);
  EXPECT_EQ(json["firstCode"].number, 0x10);
  EXPECT_EQ(json["lastCode"].number, 0x7521);
  EXPECT_EQ(json["header"]["codes"].Numbers(), (std::vector<int32_t>{0x41, 0x42}));
  EXPECT_EQ(json["header"]["blankCodes"].number, 190);
  EXPECT_EQ(json["header"]["arrayBytes"].number, 2 * 12 + 190 * 24);
  EXPECT_EQ(json["binary"]["codes"].Numbers(), (std::vector<int32_t>{0x2121, 0x217F, 0x3021}));
  // 0x217F has a cell outside 21-7e, yet the binary holds it, so it is reported both among the
  // codes and as a stray.
  EXPECT_EQ(json["binary"]["strayCodes"].Numbers(), std::vector<int32_t>{0x217F});

  const std::vector<std::pair<int32_t, std::string>> dropped = {
      {0x10, "single-byte-outside-20-df"},
      {0xE0, "single-byte-outside-20-df"},
      {0x2200, "not-jis-x-0208"},
      {0x2221, "shift-jis-repeats-or-falls-behind"},
      {0x7521, "row-75-7e"},
  };
  // Stops the test on a different count, since the loop below indexes both lists together.
  ASSERT_EQ(json["dropped"].items.size(), dropped.size());
  for (std::size_t i = 0; i < dropped.size(); ++i) {
    EXPECT_EQ(json["dropped"].items[i]["code"].number, dropped[i].first);
    EXPECT_EQ(json["dropped"].items[i]["reason"].text, dropped[i].second);
  }

  EXPECT_EQ(json["inkLost"]["headerColumns6to11"].Numbers(), (std::vector<int32_t>{0x41, 0x42}));
  const JsonValue &longGlyphs = json["inkLost"]["rowsPast12"];
  // 0x2121 is in the binary and still listed here: being kept does not rule out losing rows 12 and
  // 13.
  ASSERT_EQ(longGlyphs.items.size(), 1u);
  EXPECT_EQ(longGlyphs.items[0]["code"].number, 0x2121);
  EXPECT_EQ(longGlyphs.items[0]["rows"].number, 14);
}

TEST(CliInfoTest, HeaderEndsAtTheLastSingleByteCode) {
  TempFolder folder;
  std::string font;
  for (const char *code : {"20", "21", "7E"}) {
    // Bare glyph records with one bitmap row each, and no font header or ENDFONT. InfoJson still
    // expects them to be read without a warning.
    font += std::string("STARTCHAR ") + code + "\nBBX 6 12 0 -2\nBITMAP\n" + "20\n" + "ENDCHAR\n";
  }
  WriteFileBytes(folder / "ascii.bdf", font);
  const JsonValue json = InfoJson("ascii.bdf", folder);

  EXPECT_EQ(json["header"]["codes"].Numbers(), (std::vector<int32_t>{0x20, 0x21, 0x7E}));
  // The gap 22-7d gives 92 blank codes and the tail 7f-df gives 97 unwritten ones. Together they
  // are the 189 missing.
  EXPECT_EQ(json["header"]["blankCodes"].number, 0x7D - 0x22 + 1);
  EXPECT_EQ(json["header"]["unwrittenCodes"].number, 0xDF - 0x7F + 1);
  EXPECT_EQ(json["header"]["missingCodes"].number, 192 - 3);
}

// A file without glyphs is no font to report on: an empty one is said to be empty.
TEST(CliInfoTest, EmptyFileIsRefused) {
  TempFolder folder;
  WriteFileBytes(folder / "empty.bdf", "");
  const CliResult result = RunCli({"info", "empty.bdf", "--json"}, folder.Path());
  EXPECT_EQ(result.exitCode, 1);
  // Even with --json, standard output stays empty on failure, so no half-made JSON reaches a
  // reader.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "fontrel-cli: empty.bdf: is empty, not a BDF font\n");
}

// A file name is any bytes: quotes, backslashes, control characters, Japanese, and bytes that
// are not UTF-8 at all, which become U+FFFD.
TEST(CliInfoTest, JsonCarriesAnyFileName) {
  TempFolder folder;
  const std::string name = "a\"b\\c\td\x01"
                           "フォント\xff.bdf";
  WriteFileBytes(folder / name, ReadFileBytes(CliDataPath("odd-glyphs.bdf")));
  const JsonValue json = InfoJson(name, folder);
  // ParseJson has undone the escapes, so all but the byte ff must come back unchanged. That byte
  // can never occur in UTF-8 and is replaced by the three bytes of U+FFFD.
  EXPECT_EQ(json["file"].text, "a\"b\\c\td\x01"
                               "フォント\xEF\xBF\xBD.bdf");
}

} // namespace
