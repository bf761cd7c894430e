// fontrel-cli image: a storage image draws what its fonts draw, in every layout; info describes
// it; a damaged one is refused with its reason.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const char *const kLayouts[] = {"pages", "pages-msb", "rows", "rows-lsb"};

struct FontCase {
  const char *name;
  std::vector<std::string> fonts; // the fonts' arguments
  std::string text;               // full- and half-width glyphs, some in one block of codes
};

std::vector<FontCase> FontCases() {
  return {
      {"shinonome 12",
       {"--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf")},
       "漢字とｶﾀｶﾅ ＡＢａｂ\n~{|} 黑¥ 熙"},
      {"efont 16",
       {"--codes", "encoding", "--font", TestFontPath("b16.bdf")},
       "中文 한국어 Ελλάδα\nＡｱ①→ 𠀋"},
  };
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string> &second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Every glyph of the fonts in an image, then the text drawn from each: the same panel bytes, and
// the same complaints of the characters neither has.
TEST(CliImage, RenderFromTheImageEqualsRenderFromTheFonts) {
  TempFolder folder;
  for (const FontCase &font : FontCases()) {
    for (const char *layout : kLayouts) {
      const std::string image = folder / "font.img";
      const std::vector<std::string> drawing = {"--layout", layout,      "--display",
                                                "150x40",   "--at=-3,5", font.text};
      ASSERT_EQ(
          RunCli(Joined(Joined({"image", "--layout", layout}, font.fonts), {image}), folder.Path())
              .exitCode,
          0)
          << font.name << " " << layout;
      const CliResult fromFonts =
          RunCli(Joined(Joined(Joined({"render"}, font.fonts), drawing), {folder / "fonts.bin"}),
                 folder.Path());
      const CliResult fromImage =
          RunCli(Joined(Joined({"render", "--image", image}, drawing), {folder / "image.bin"}),
                 folder.Path());
      EXPECT_EQ(fromImage.exitCode, fromFonts.exitCode) << fromImage.err;
      EXPECT_EQ(fromImage.err, fromFonts.err);
      EXPECT_NE(fromFonts.err, "");
      const std::string bytes = ReadFileBytes(folder / "image.bin");
      EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos);
      EXPECT_EQ(bytes, ReadFileBytes(folder / "fonts.bin")) << font.name << " " << layout;
    }
  }
}

// The sizes the chip's storage is bought by: JIS X 0208 with ASCII and half-width katakana; the
// Shift_JIS table adds an entry for each of JIS X 0208's 94 x 94 codes.
TEST(CliImage, ShinonomeImagesFitTheirBudgets) {
  TempFolder folder;
  const struct {
    const char *full;
    const char *half;
    std::size_t most;
  } cases[] = {{"shnmk12", "shnm6x12r", 185000}, {"shnmk16", "shnm8x16r", 240000}};
  for (const auto &font : cases) {
    const std::vector<std::string> fonts = {"--font", TestFontPath(std::string(font.full) + ".bdf"),
                                            "--font",
                                            TestFontPath(std::string(font.half) + ".bdf")};
    ASSERT_EQ(
        RunCli(Joined(Joined({"image"}, fonts), {folder / "plain.img"}), folder.Path()).exitCode,
        0);
    ASSERT_EQ(RunCli(Joined(Joined({"image", "--shift-jis"}, fonts), {folder / "sjis.img"}),
                     folder.Path())
                  .exitCode,
              0);
    const std::size_t plain = ReadFileBytes(folder / "plain.img").size();
    EXPECT_LE(plain, font.most) << font.full;
    EXPECT_EQ(ReadFileBytes(folder / "sjis.img").size(), plain + 94 * 94 * 4) << font.full;
    const CliResult info = RunCli({"info", folder / "sjis.img"}, folder.Path());
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("glyphs: 7037, U+0020 to U+FFE5"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Shift_JIS table: 6879 codes"), std::string::npos) << info.out;
  }
}

// With --chars, the characters of the files alone; those the fonts lack are named, as by subset.
TEST(CliImage, CharsTakeTheTextsCharacters) {
  TempFolder folder;
  WriteFileBytes(folder / "menu.txt", "温度 20℃①\n");
  WriteFileBytes(folder / "sketch.ino", "draw(\"湿度\"); // 無視\n");
  const CliResult made = RunCli({"image", "--font", TestFontPath("shnmk12.bdf"), "--font",
                                 TestFontPath("shnm6x12r.bdf"), "--chars", folder / "menu.txt",
                                 "--chars", folder / "sketch.ino", folder / "m.img"},
                                folder.Path());
  EXPECT_EQ(made.exitCode, 1);
  EXPECT_EQ(made.err, "fontrel-cli: " + folder / "menu.txt" +
                          ":1: no glyph in the fonts for "
                          "U+2460 ①\n");
  const CliResult info = RunCli({"info", "--json", folder / "m.img"}, folder.Path());
  // 温 度 ℃ 湿, and the space, 2 and 0.
  EXPECT_NE(info.out.find("\"glyphsByWidth\": {\n    \"6\": 3,\n    \"12\": 4\n  }"),
            std::string::npos)
      << info.out;
}

// A damaged file is refused before anything is drawn, with what is wrong with it.
TEST(CliImage, DamagedImagesAreRefused) {
  TempFolder folder;
  ASSERT_EQ(
      RunCli({"image", "--font", TestFontPath("shnm6x12r.bdf"), folder / "a.img"}, folder.Path())
          .exitCode,
      0);
  const std::string image = ReadFileBytes(folder / "a.img");
  std::string wrongCount = image;
  wrongCount[8] = static_cast<char>(wrongCount[8] + 1);
  const struct {
    const char *name;
    std::string bytes;
    const char *reason;
  } cases[] = {
      {"truncated", image.substr(0, image.size() - 1), "its header gives"},
      {"wrong count", wrongCount, "its counts are damaged"},
      {"no image", "FRI", "no Fontrel storage image"},
  };
  for (const auto &damaged : cases) {
    WriteFileBytes(folder / "d.img", damaged.bytes);
    const CliResult render =
        RunCli({"render", "--image", folder / "d.img", "A", "-"}, folder.Path());
    EXPECT_EQ(render.exitCode, 1) << damaged.name;
    EXPECT_NE(render.err.find(damaged.reason), std::string::npos) << damaged.name << render.err;
    EXPECT_EQ(render.out, "") << damaged.name;
  }
}

// render takes its glyphs from fonts or from an image: neither, or both, is a usage error.
TEST(CliImage, RenderTakesFontsOrAnImage) {
  TempFolder folder;
  const struct {
    std::vector<std::string> arguments;
    const char *error;
  } cases[] = {
      {{"render", "A", "-"},
       "fontrel-cli: render: give the glyphs: --font FONT.bdf or --image "
       "IMAGE.img\n"},
      {{"render", "--image", "a.img", "--font", "b.bdf", "A", "-"},
       "fontrel-cli: render: --font excludes --image\n"},
  };
  for (const auto &c : cases) {
    const CliResult result = RunCli(c.arguments, folder.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, std::string(c.error) + "try 'fontrel-cli render --help'\n");
  }
}

// Real fonts' images with Shift_JIS tables pass the check of every entry against the glyph of its
// character, efont's included, where two Unicode values may share a Shift_JIS code.
TEST(CliImage, RealImagesWithShiftJisTablesAreTaken) {
  TempFolder folder;
  for (const FontCase &font : FontCases()) {
    for (const char *layout : {"pages", "rows-lsb"}) {
      SCOPED_TRACE(std::string(font.name) + " " + layout);
      ASSERT_EQ(RunCli(Joined(Joined({"image", "--shift-jis", "--layout", layout}, font.fonts),
                              {folder / "sj.img"}),
                       folder.Path())
                    .exitCode,
                0);
      const CliResult info = RunCli({"info", folder / "sj.img"}, folder.Path());
      EXPECT_EQ(info.exitCode, 0) << info.err;
      EXPECT_NE(info.out.find("  Shift_JIS table: 6879 codes\n"), std::string::npos) << info.out;
    }
  }
}

} // namespace
