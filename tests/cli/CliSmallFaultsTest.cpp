// Small faults, each with its message and the files afterwards: a storage image's path printed
// safely whatever its bytes, a text that begins with U+FEFF, --chars files without characters,
// and a character past U+FFFF drawn as the chip's library draws it.
#include "cli/JsonValue.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct FaultCase {
  const char *name;
  std::vector<std::string> arguments;
  int exitCode;
  std::string out; // a part of standard output
  std::string err; // a part of standard error
  std::vector<std::string> files;
};

TEST(CliSmallFaults, EachWithItsMessageAndFiles) {
  TempFolder folder;
  const std::string half = TestFontPath("shnm6x12r.bdf");
  const std::string kanji = TestFontPath("shnmk12.bdf");
  ASSERT_EQ(RunCli({"image", "--font", half, "a.img"}, folder.Path()).exitCode, 0);
  const std::string image = ReadFileBytes(folder / "a.img");
  const std::string escape = "\x1b]0;title\x07.img";
  const std::string notUtf8 = "\xff\xfe.img";
  WriteFileBytes(folder / escape, image);
  WriteFileBytes(folder / notUtf8, image);
  WriteFileBytes(folder / "empty.txt", "");
  const std::vector<std::string> before = folder.Names();
  const FaultCase cases[] = {
      {"an image's path with a terminal escape",
       {"info", escape},
       0,
       "\\x1B]0;title\\x07.img: Fontrel storage image",
       "",
       before},
      {"an image's path that is not UTF-8, as JSON",
       {"info", "--json", notUtf8},
       0,
       "\"file\": \"\xEF\xBF\xBD\xEF\xBF\xBD.img\"",
       "",
       before},
      {"a text beginning with U+FEFF",
       {"render", "--font", half,
        "\xEF\xBB\xBF"
        "A",
        "-"},
       1,
       "",
       "fontrel-cli: text: no glyph in the fonts for U+FEFF",
       before},
      {"--chars files without characters",
       {"image", "--font", half, "--chars", "empty.txt", "b.img"},
       1,
       "",
       "fontrel-cli: b.img: not written: the --chars files hold no character\n",
       before},
  };
  for (const FaultCase &c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli(c.arguments, folder.Path());
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    EXPECT_EQ(folder.Names(), c.files);
  }
  const CliResult json = RunCli({"info", "--json", notUtf8}, folder.Path());
  EXPECT_TRUE(ParseJson(json.out).has_value()) << json.out;
}

// The library reads a character past U+FFFF as U+FFFD: where the font has that glyph, render
// draws it there too, and the rest of the line where the chip puts it; the character is still
// named as one the chip does not draw, and a subset of it holds U+FFFD.
TEST(CliSmallFaults, PastUFFFFIsDrawnAsUFFFD) {
  TempFolder folder;
  const std::vector<std::string> font = {"--codes", "encoding", "--font", TestFontPath("b16.bdf")};
  ASSERT_EQ(RunCli({"image", "--codes", "encoding", "--font", TestFontPath("b16.bdf"), "b16.img"},
                   folder.Path())
                .exitCode,
            0);
  for (const std::vector<std::string> &glyphs :
       {font, std::vector<std::string>{"--image", "b16.img"}}) {
    SCOPED_TRACE(glyphs[0]);
    std::vector<std::string> astral = {"render"};
    astral.insert(astral.end(), glyphs.begin(), glyphs.end());
    std::vector<std::string> replaced = astral;
    astral.insert(astral.end(), {"A\xF0\x9F\x98\x80"
                                 "B",
                                 "-"});
    replaced.insert(replaced.end(), {"A\xEF\xBF\xBD"
                                     "B",
                                     "-"});
    const CliResult drawn = RunCli(astral, folder.Path());
    const CliResult expected = RunCli(replaced, folder.Path());
    EXPECT_EQ(expected.exitCode, 0) << expected.err;
    EXPECT_EQ(drawn.exitCode, 1);
    EXPECT_NE(drawn.err.find("U+1F600"), std::string::npos) << drawn.err;
    EXPECT_EQ(drawn.out, expected.out);
  }
  // A subset of such a text holds U+FFFD, so that the chip draws what render draws.
  WriteFileBytes(folder / "text.txt", "A\xF0\x9F\x98\x80");
  const CliResult subset = RunCli(
      {"subset", "--codes", "encoding", "--font", TestFontPath("b16.bdf"), "text.txt", "jp.h"},
      folder.Path());
  EXPECT_EQ(subset.exitCode, 1);
  EXPECT_NE(ReadFileBytes(folder / "jp.h").find("0x0041, 0xFFFD"), std::string::npos);
}

} // namespace
