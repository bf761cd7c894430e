// Fonts beyond BDF in the commands: PCF and gzip-compressed fonts converted as their BDF, TrueType
// and OpenType drawn at a size, a collection's faces, and what `info` says of each.
#include "cli/JsonValue.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/Gzipped.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks that a font gives the same result in whichever format it comes, by comparing what the
// command writes for each form of it, and that `info` and the error messages describe formats,
// faces and sizes correctly. The fonts are found through TestFontPath or at fixed system paths,
// which must exist for the tests to pass, or are made in the test's TempFolder by compressing or
// cutting a real one. Relative names, such as cut.ttf, refer to that folder.
const char *const kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char *const kDotGothic = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
const char *const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char *const kUnifontOtf = "/usr/share/fonts/opentype/unifont/unifont.otf";

// The output file a command writes from each font, all alike.
TEST(CliFreeTypeFontsTest, PcfAndGzipFontsConvertAsTheirBdf) {
  TempFolder folder;
  const std::string x11 = "/usr/share/fonts/X11/misc/";
  // Compressed from the very BDF it is compared with, so a difference in output can only come from
  // how the command reads it.
  WriteFileBytes(folder / "half.bdf.gz", Gzipped(ReadFileBytes(TestFontPath("shnm6x12r.bdf"))));
  struct Case {
    const char *command;
    const char *output;
    // The order matters: the output of the first font becomes the reference for the rest.
    std::vector<std::string> fonts; // the BDF first
  };
  const Case cases[] = {
      {"header",
       "out.h",
       {TestFontPath("shnm6x12r.bdf"), TestFontPath("shnm6x12r.pcf"), x11 + "shnm6x12r.pcf.gz",
        "half.bdf.gz"}},
      {"binary", "out.bin", {TestFontPath("shnmk12.bdf"), x11 + "shnmk12.pcf.gz"}},
  };
  for (const Case &c : cases) {
    std::string expected;
    for (const std::string &font : c.fonts) {
      SCOPED_TRACE(font);
      const CliResult result = RunCli({c.command, font, c.output}, folder.Path());
      EXPECT_EQ(result.exitCode, 0) << result.err;
      EXPECT_EQ(result.err, "");
      const std::string written = ReadFileBytes(folder / c.output);
      EXPECT_FALSE(written.empty());
      // True for the first font only, as long as its output is not empty; that font is then
      // compared with itself, and each later one with the first.
      if (expected.empty()) {
        expected = written;
      }
      EXPECT_TRUE(written == expected);
    }
  }
}

TEST(CliFreeTypeFontsTest, CollectionListsItsFacesUntilOneIsChosen) {
  TempFolder folder;
  const CliResult text = RunCli({"info", kNotoCjk}, folder.Path());
  EXPECT_EQ(text.exitCode, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(lines.size(), 12u) << text.out;
  EXPECT_EQ(lines[1], "a collection of 10 fonts; --face N reads one:");
  EXPECT_EQ(lines[2], "  0: Noto Sans CJK JP Regular");
  EXPECT_EQ(lines[11], "  9: Noto Sans Mono CJK HK Regular");
  const std::optional<JsonValue> json =
      ParseJson(RunCli({"info", "--json", kNotoCjk}, folder.Path()).out);
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["faces"].items.size(), 10u);

  // Any other command needs the face.
  const CliResult render =
      RunCli({"render", "--font", kNotoCjk, "--size", "16", "漢", "out.png"}, folder.Path());
  EXPECT_EQ(render.exitCode, 1);
  EXPECT_NE(render.err.find("is a collection of 10 fonts; choose one with --face N: 0 Noto Sans "
                            "CJK JP Regular, 1 Noto Sans CJK KR Regular"),
            std::string::npos)
      << render.err;
  // Neither `info` nor the refused render may leave a file, and the folder started empty.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
  // The same arguments with a face added succeed, which shows that the missing face was the only
  // reason for the refusal.
  const CliResult chosen =
      RunCli({"render", "--font", kNotoCjk, "--face", "0", "--size", "16", "漢", "out.png"},
             folder.Path());
  EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
}

TEST(CliFreeTypeFontsTest, InfoSaysHowTheGlyphsWereMadeAndWhatTheyCover) {
  TempFolder folder;
  // The lines are pieces searched for anywhere in the output, in no fixed order. A newline at the
  // end of a piece means nothing may follow it on that line; one without it may stop short.
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // The bitmap-only font is given no size and is drawn at 12, the one size it holds. The 158
  // single-byte characters are 95 of ASCII and 63 half-width katakana, so a font with ASCII alone
  // covers 95.
  const Case cases[] = {
      {"bitmaps only",
       {TestFontPath("shnmk12-bitmaps.ttf")},
       {"format: TrueType\n", "outlines: no\n", "  bitmap sizes (pixels): 12\n",
        "drawn: 12 pixels high, from its embedded bitmaps\n",
        "covers: JIS X 0208 6879 of 6879, ASCII and half-width katakana 0 of 158, up to U+FFFF "
        "6879 characters\n",
        "binary: 6879 glyphs\n"}},
      {"outlines at a size",
       {kDotGothic, "--size", "16"},
       {"format: TrueType\n", "outlines: yes\n", "drawn: 16 pixels high, from its outlines\n",
        "  full-width: 16×16"}},
      // DejaVu Sans has ASCII and no katakana.
      {"no Japanese", {kDejaVu, "--size", "12"}, {"ASCII and half-width katakana 95 of 158"}},
      {"PCF", {"/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz"}, {"format: PCF, gzip-compressed\n"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"info"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = RunCli(args, folder.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const std::string &line : c.lines) {
      EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    }
  }
  // An outline font drawn at the size the user left to it says so.
  const CliResult unsized = RunCli({"info", kDotGothic}, folder.Path());
  // The whole of standard error is compared, so this note must be the only one.
  EXPECT_EQ(unsized.err, std::string("fontrel-cli: ") + kDotGothic +
                             ": drawn 12 pixels high; --size PIXELS draws it at another size\n");
}

// A pixel font drawn at its design size renders as its BDF twin does.
TEST(CliFreeTypeFontsTest, RenderOfUnifontOpenTypeIsItsBdfs) {
  TempFolder folder;
  // The text mixes half-width and full-width characters. With cells of 8 and 16 dots it takes 9 ×
  // 8 + 4 × 16 = 136 columns, which fits the display's 200.
  const std::string text = "Fontrel：漢字とｶﾅ";
  const CliResult bdf =
      RunCli({"render", "--font", TestFontPath("unifont.bdf"), "--display", "200x16", text, "-"},
             folder.Path());
  // Only the outline font needs a size. The output name "-" sends the picture to standard output,
  // where the two runs can be compared without files.
  const CliResult otf =
      RunCli({"render", "--font", kUnifontOtf, "--size", "16", "--display", "200x16", text, "-"},
             folder.Path());
  EXPECT_EQ(bdf.exitCode, 0) << bdf.err;
  EXPECT_EQ(otf.exitCode, 0) << otf.err;
  EXPECT_EQ(otf.out, bdf.out);
}

// A damaged font is refused with FreeType's reason, and nothing is written.
TEST(CliFreeTypeFontsTest, DamagedTrueTypeIsRefusedWithTheReason) {
  TempFolder folder;
  // The first 3000 bytes keep the start of the file, so it is still taken for a font and fails as
  // a damaged one.
  WriteFileBytes(folder / "cut.ttf", ReadFileBytes(kDotGothic).substr(0, 3000));
  const CliResult result =
      RunCli({"render", "--font", "cut.ttf", "--size", "16", "漢", "out.png"}, folder.Path());
  EXPECT_EQ(result.exitCode, 1);
  // The match ends where FreeType's own wording begins, so that wording is left open.
  EXPECT_NE(result.err.find("fontrel-cli: cut.ttf: is damaged: FreeType cannot read it: "),
            std::string::npos)
      << result.err;
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"cut.ttf"});
}

} // namespace
