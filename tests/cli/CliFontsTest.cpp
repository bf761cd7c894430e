// Every font Debian ships for this: Shinonome at 12, 14 and 16 dots, efont's Unicode fonts, read
// by name or by ENCODING; and the inputs that are no font Fontrel takes, each refused with what
// to do.
#include "cli/CoreOutputs.h"
#include "cli/JsonValue.h"
#include "font/WindowBdfReader.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the command on real fonts and on small made-up inputs, and holds the results against a
// second source: CoreHeaderOf and CoreBinaryOf for written files, the BDF bitmap for previews, a
// scan of the font's text for glyph names, and fixed texts for counts and messages. Each test has
// its own TempFolder, where outputs land and relative input names are looked up. The made-up fonts
// come from GlyphText wrapped by FontText, whose fixed layout decides the line numbers that the
// expected messages quote.
TEST(CliFontsTest, ShinonomeTwelveDotOutputsAreTodaysWhateverTheCodeReading) {
  TempFolder folder;
  for (const char *font : {"shnmk12.bdf", "shnm6x12r.bdf"}) {
    const std::string path = TestFontPath(font);
    const std::string header = CoreHeaderOf(path);
    const std::string binary = CoreBinaryOf(path);
    // An empty reference would equal an empty output file, and the comparison below would then
    // prove nothing.
    ASSERT_FALSE(header.empty());
    // The first entry spells out its type because the list's element type is deduced from it; the
    // bare braces after it are converted to that type.
    for (const std::vector<std::string> &codes :
         {std::vector<std::string>{}, {"--codes", "name"}, {"--codes", "encoding"}}) {
      SCOPED_TRACE(std::string(font) + (codes.empty() ? "" : " --codes " + codes[1]));
      std::vector<std::string> args = {"header", path, "out.h"};
      // The option goes behind the positional arguments, so args[0] and args[2] can be overwritten
      // for the binary run while the option stays in place.
      args.insert(args.end(), codes.begin(), codes.end());
      CliResult result = RunCli(args, folder.Path());
      EXPECT_EQ(result.exitCode, 0);
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
      EXPECT_TRUE(ReadFileBytes(folder / "out.h") == header);
      args[0] = "binary";
      args[2] = "out.bin";
      result = RunCli(args, folder.Path());
      EXPECT_EQ(result.exitCode, 0);
      EXPECT_TRUE(ReadFileBytes(folder / "out.bin") == binary);
    }
  }
}

// The code goes to the command and the name finds the same glyph in the BDF text. They differ in
// the fonts that name glyphs by Unicode: code 3021 there is the glyph U+4E9C.
struct PreviewCase {
  const char *font;
  const char *code;
  const char *name; // the glyph's STARTCHAR name
  const char *line; // the preview's first line
};

// preview draws the glyph from the column bytes it keeps: every cell equals the BDF bitmap, read
// here on its own. 12-dot fonts keep today's 12 x 16 cells; other sizes show their width and
// their pages' rows.
TEST(CliFontsTest, PreviewOfEveryFontEqualsItsBitmap) {
  // The expected line gives the code in JIS and in Shift JIS; single-byte codes are the same in
  // both. For 3021, all in hexadecimal but the halving: row byte 30 lies 15 rows after 21, so the
  // lead byte is 81 plus 15 / 2 = 7, which is 88; as 15 is odd, the trail byte is 21 + 7e = 9f,
  // giving 889f.
  const PreviewCase cases[] = {
      {"shnmk14.bdf", "3021", "3021", "JIS:3021, SJIS:889f"},
      {"shnm7x14r.bdf", "41", "41", "JIS:41, SJIS:41"},
      {"shnmk16.bdf", "3021", "3021", "JIS:3021, SJIS:889f"},
      {"shnm8x16r.bdf", "b1", "b1", "JIS:b1, SJIS:b1"},
      {"b12.bdf", "3021", "U+4E9C", "JIS:3021, SJIS:889f"},
      {"b12.bdf", "b1", "U+FF71", "JIS:b1, SJIS:b1"},
      {"b16.bdf", "3021", "U+4E9C", "JIS:3021, SJIS:889f"},
      {"b16.bdf", "41", "U+0041", "JIS:41, SJIS:41"},
      {"f16.bdf", "2422", "U+3042", "JIS:2422, SJIS:82a0"},
  };
  TempFolder folder;
  for (const PreviewCase &c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.name);
    const CliResult result = RunCli({"preview", TestFontPath(c.font), c.code}, folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream out(result.out);
    std::string line;
    std::getline(out, line);
    EXPECT_EQ(line, c.line);
    const BdfGlyph glyph = BdfGlyphNamed(ReadFileBytes(TestFontPath(c.font)), c.name);
    // A 12-dot font's cell is 12 columns by 16 rows even when the glyph is narrower. Other sizes
    // use the glyph's own width and round the height up to whole pages of 8 rows: 14 dots give (14
    // + 7) / 8 * 8 = 16 rows.
    const bool twelveDot = glyph.height == 12;
    const int columns = twelveDot ? 12 : glyph.width;
    const int rows = twelveDot ? 16 : (glyph.height + 7) / 8 * 8;
    int row = 0;
    int ink = 0;
    for (; std::getline(out, line); ++row) {
      // This has to stop the test on a mismatch, because the loop below indexes the line up to the
      // expected width.
      ASSERT_EQ(line.size(), static_cast<std::size_t>(columns)) << "row " << row;
      for (int column = 0; column < columns; ++column) {
        // Columns right of a narrow glyph must be blank. Rows below the bitmap are put to Ink as
        // well, such as rows 14 and 15 of a 14-dot glyph; only the column is bounded here.
        const bool inked = column < glyph.width && glyph.Ink(column, row);
        ASSERT_EQ(line[static_cast<std::size_t>(column)] == '#', inked)
            << "column " << column << " row " << row;
        ink += inked;
      }
    }
    EXPECT_EQ(row, rows);
    // A blank preview would match a blank bitmap cell for cell, so some ink is required.
    EXPECT_GT(ink, 4);
  }
}

struct CountCase {
  const char *font;
  const char *glyphsLine;
};

TEST(CliFontsTest, InfoCountsTheGlyphsOfEveryFont) {
  const CountCase cases[] = {
      {"shnmk12.bdf", "glyphs: 6879 (full-width 6879, half-width 0)"},
      {"shnm6x12r.bdf", "glyphs: 256 (full-width 0, half-width 256)"},
      {"shnmk14.bdf", "glyphs: 6879 (full-width 6879, half-width 0)"},
      {"shnm7x14r.bdf", "glyphs: 221 (full-width 0, half-width 221)"},
      {"shnmk16.bdf", "glyphs: 6879 (full-width 6879, half-width 0)"},
      {"shnm8x16r.bdf", "glyphs: 221 (full-width 0, half-width 221)"},
      // The Unicode fonts keep every glyph; ASCII, half-width katakana and JIS X 0208 have codes.
      {"b12.bdf", "glyphs: 22759 (full-width 20639, half-width 2120)\n  without a single-byte "
                  "or JIS X 0208 code: 15721"},
      {"b16.bdf", "glyphs: 24618 (full-width 20643, half-width 3975)\n  without a single-byte "
                  "or JIS X 0208 code: 17580"},
      {"f16.bdf", "glyphs: 21635 (full-width 21635, half-width 0)\n  without a single-byte "
                  "or JIS X 0208 code: 14754"},
  };
  TempFolder folder;
  for (const CountCase &c : cases) {
    SCOPED_TRACE(c.font);
    const CliResult result = RunCli({"info", TestFontPath(c.font)}, folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The newline in front ties the match to the start of a line. The Unicode fonts' expected text
    // runs over two lines, so it also fixes that the count without a code follows directly.
    EXPECT_NE(result.out.find(std::string("\n") + c.glyphsLine), std::string::npos)
        << result.out.substr(0, 200);
  }
}

// info of a font of another size: its shape in the glyph model, and what the reading left out.
TEST(CliFontsTest, InfoOfSixteenDotsGivesItsPages) {
  TempFolder folder;
  const CliResult result = RunCli({"info", TestFontPath("b16.bdf"), "--json"}, folder.Path());
  ASSERT_EQ(result.exitCode, 0);
  const std::optional<JsonValue> json = ParseJson(result.out);
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["glyphs"].number, 24618);
  EXPECT_EQ((*json)["fullWidth"].number, 20643);
  EXPECT_EQ((*json)["halfWidth"].number, 3975);
  // This is 17580, the number the text form gives in InfoCountsTheGlyphsOfEveryFont; 7038 glyphs
  // have a code, as in b12.bdf, where 22759 - 15721 is 7038 too.
  EXPECT_EQ((*json)["withoutCode"].number, 24618 - 7038);
  EXPECT_EQ((*json)["height"].number, 16);
  // A page is 8 rows high, so 16 dots take 2 pages; a 16-column glyph then needs 2 × 16 = 32
  // column bytes, the figure in the text output checked below.
  EXPECT_EQ((*json)["pages"].number, 2);
  EXPECT_EQ((*json)["widths"].Numbers(), (std::vector<int32_t>{16, 8}));
  EXPECT_EQ((*json)["firstCode"].number, 0);
  EXPECT_EQ((*json)["lastCode"].number, 0x7426);
  EXPECT_EQ((*json)["leftOut"].items.size(), 0u);

  const CliResult text = RunCli({"info", TestFontPath("shnmk16.bdf")}, folder.Path());
  // The whole output is compared, so a line added to or reworded in `info` for a font without
  // half-width glyphs has to be changed here too.
  EXPECT_EQ(text.out,
            "font: " + TestFontPath("shnmk16.bdf") +
                "\nglyphs: 6879 (full-width 6879, half-width 0)\ncodes: 2121-7426\n"
                "covers: JIS X 0208 6879 of 6879, ASCII and half-width katakana 0 of 158, up to "
                "U+FFFF 6879 characters\nsize:\n"
                "  full-width: 16×16, 2 pages of 16 column bytes, 32 bytes a glyph\n"
                "header, binary: 12-dot glyphs only, so neither holds this font (use "
                "`subset` or `render`)\n");
}

// info --json names every glyph the reading did not keep, whatever the font's size: a glyph of
// the file is either counted or left out.
TEST(CliFontsTest, InfoJsonListsWhatTheReadingLeftOut) {
  TempFolder folder;
  for (const char *font : {"b12.bdf", "b16.bdf", "shnmk12.bdf"}) {
    SCOPED_TRACE(font);
    const std::string path = TestFontPath(font);
    const std::string text = ReadFileBytes(path);
    // A set counts a repeated name once, so the sum below holds only for fonts whose glyph names
    // are unique.
    std::set<std::string> namesInFile;
    // The leading newline limits matches to the start of a line. The pattern is 11 characters long
    // with its newline and space, hence the offset at which the name begins.
    for (std::size_t at = text.find("\nSTARTCHAR "); at != std::string::npos;
         at = text.find("\nSTARTCHAR ", at + 1)) {
      const std::size_t name = at + 11;
      namesInFile.insert(text.substr(name, text.find('\n', name) - name));
    }
    const CliResult result = RunCli({"info", path, "--json"}, folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::optional<JsonValue> json = ParseJson(result.out);
    ASSERT_TRUE(json);
    const JsonValue &leftOut = (*json)["leftOut"];
    // Kept and left-out glyphs must add up to the names in the file, so a glyph dropped without
    // being listed makes the sum too small.
    EXPECT_EQ(static_cast<std::size_t>((*json)["glyphs"].number) + leftOut.items.size(),
              namesInFile.size());
    for (const JsonValue &glyph : leftOut.items) {
      EXPECT_EQ(namesInFile.count(glyph["glyph"].text), 1u) << glyph["glyph"].text;
    }
  }
}

TEST(CliFontsTest, UnicodeFontSaysHowItsCodesWereRead) {
  TempFolder folder;
  const CliResult result = RunCli({"binary", TestFontPath("b12.bdf"), "out.bin"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  const std::string path = TestFontPath("b12.bdf");
  // Both notes go to standard error although the command succeeds. U+00A0 and 15720 more make the
  // 15721 glyphs without a code that `info` counts for this font.
  EXPECT_EQ(result.err, "fontrel-cli: " + path +
                            ":32: glyph names are not JIS codes (U+0000); reading codes from "
                            "ENCODING\nfontrel-cli: " +
                            path +
                            ":1952: glyph U+00A0 and 15720 more glyphs have no single-byte or JIS "
                            "X 0208 code, which header and binary need; subset and render draw "
                            "them\n");
  EXPECT_EQ(ReadFileBytes(folder / "out.bin").size(), 258048u);
}

// The font must be the second argument, since the loop below takes args[1] for it. The expected
// text omits the "fontrel-cli: " prefix, which the loop puts before every line.
struct BadInput {
  const char *name;
  std::vector<std::string> args; // the font: a file of this test's folder, or "%name", a real font
  std::string err;               // all of standard error, "FILE" for the font's path
};

// A glyph block with blank rows of two hexadecimal digits.
std::string GlyphText(const std::string &name, int encoding, int width, int height) {
  std::string text = "STARTCHAR " + name + "\nENCODING " + std::to_string(encoding) + "\nBBX " +
                     std::to_string(width) + " " + std::to_string(height) + " 0 -2\nBITMAP\n";
  for (int row = 0; row < height; ++row) {
    text += "00\n";
  }
  return text + "ENDCHAR\n";
}

// Line 1 STARTFONT, line 2 the registry (when there is one), then the glyphs.
std::string FontText(const std::string &registry, const std::string &glyphs) {
  return "STARTFONT 2.1\n" +
         (registry.empty() ? std::string() : "CHARSET_REGISTRY \"" + registry + "\"\n") + glyphs +
         "ENDFONT\n";
}

TEST(CliFontsTest, InputsThatAreNoFontItTakesExitOneSayingWhatToDo) {
  TempFolder folder;
  // The zero bytes are added by count, because a string built from a plain literal would end at
  // the first of them.
  WriteFileBytes(folder / "font.zip", std::string("PK\3\4", 4) + std::string(40, '\0'));
  WriteFileBytes(folder / "font.png", "\x89PNG\r\n\x1a\n");
  WriteFileBytes(folder / "empty.bdf", "");
  WriteFileBytes(folder / "notes.txt", "Shopping:\nmilk\n");
  WriteFileBytes(
      folder / "proportional.bdf",
      FontText("ISO10646", GlyphText("U+0041", 65, 8, 12) + GlyphText("U+0069", 105, 3, 12)));
  WriteFileBytes(
      folder / "mixed.bdf",
      FontText("JISX0208.1990", GlyphText("2121", 8481, 12, 12) + GlyphText("2122", 8482, 16, 16)));
  WriteFileBytes(folder / "no-registry.bdf", FontText("", GlyphText("char65", 65, 8, 12)));
  // Where this is expected it comes second: a line saying which glyph is at fault, then this
  // general one without a line number.
  const std::string kWindowSize = std::string("FILE: ") + kBdfWrongSizeMessage;
  const BadInput inputs[] = {
      {"ZIP",
       {"binary", "font.zip", "out.bin"},
       "FILE: is a ZIP archive, not a BDF font; take the font out of it first\n"},
      {"PNG", {"header", "font.png", "out.h"}, "FILE: is a PNG picture, not a BDF font\n"},
      {"empty", {"sheet", "empty.bdf", "out.png"}, "FILE: is empty, not a BDF font\n"},
      {"text", {"info", "notes.txt"}, "FILE: holds no glyph: it is not a BDF font\n"},
      {"proportional",
       {"preview", "proportional.bdf", "41"},
       "FILE:22: glyph U+0069 is 3×12 in a font of 8×12 glyphs: proportional fonts are not "
       "supported; give a monospaced font (one full width and its half)\n" +
           kWindowSize + "\n"},
      {"mixed sizes",
       {"info", "mixed.bdf"},
       "FILE:22: glyph 2122 is 16×16, the glyphs before it are 12 dots high: a font of mixed "
       "sizes; give one font per size\n" +
           kWindowSize + "\n"},
      {"16 dots for binary",
       {"binary", "%shnmk16.bdf", "out.bin"},
       "FILE:34: glyph 2121 is 16×16; `binary` writes 12×12 glyphs (use `subset` or `render` "
       "for other sizes)\n" +
           kWindowSize + "\n"},
      {"16 dots for header",
       {"header", "%shnm8x16r.bdf", "out.h"},
       "FILE:34: glyph 01 is 8×16; `header` writes 6×12 glyphs (use `subset` or `render` for "
       "other sizes)\n" +
           kWindowSize + "\n"},
      {"no CHARSET_REGISTRY",
       {"binary", "no-registry.bdf", "out.bin"},
       "FILE:2: glyph names are not JIS codes (char65); reading codes from ENCODING\n"
       "FILE: the font has no CHARSET_REGISTRY, so its ENCODING values mean nothing certain: add "
       "CHARSET_REGISTRY \"JISX0208.1990\", \"JISX0201.1976\" or \"ISO10646\" to its "
       "properties\n"},
      {"names forced on a Unicode font",
       {"binary", "%b12.bdf", "out.bin", "--codes", "name"},
       "FILE:32: glyph name U+0000 is not a hexadecimal code; --codes name reads codes only from "
       "names (--codes encoding reads ENCODING)\n" +
           std::string("FILE: ") + kBdfNotAscendingMessage + "\n"},
  };
  for (const BadInput &input : inputs) {
    SCOPED_TRACE(input.name);
    std::vector<std::string> args = input.args;
    // A reference, so that replacing the mark changes the argument passed to the command and the
    // path expected in its messages together.
    std::string &font = args[1];
    if (font[0] == '%') {
      font = TestFontPath(font.substr(1));
    }
    const CliResult result = RunCli(args, folder.Path());
    EXPECT_EQ(result.exitCode, 1);
    std::string expected;
    std::istringstream lines(input.err);
    for (std::string line; std::getline(lines, line);) {
      // FILE is replaced only at the start of a line. For mixed.bdf, "FILE:22: glyph 2122" becomes
      // "fontrel-cli: mixed.bdf:22: glyph 2122", with the path just as it was given on the command
      // line.
      if (line.rfind("FILE", 0) == 0) {
        line.replace(0, 4, font);
      }
      expected += "fontrel-cli: " + line + "\n";
    }
    EXPECT_EQ(result.err, expected);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> names = folder.Names();
    // The inputs share one folder, so an output left behind by one of them would also fail those
    // after it.
    EXPECT_EQ(std::count(names.begin(), names.end(), "out.bin") +
                  std::count(names.begin(), names.end(), "out.h") +
                  std::count(names.begin(), names.end(), "out.png"),
              0);
  }
}

TEST(CliFontsTest, CodesOptionTakesNameOrEncoding) {
  TempFolder folder;
  const CliResult result =
      RunCli({"preview", TestFontPath("shnmk12.bdf"), "3021", "--codes", "jis"}, folder.Path());
  // A bad option value exits 2, apart from the 1 that an unusable font gives.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("--codes: 'jis' is neither name nor encoding"), std::string::npos)
      << result.err;
}

} // namespace
