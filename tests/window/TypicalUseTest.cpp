// The tool's typical use with the real Shinonome 12-dot font: open, look at a glyph, save both
// outputs, close.

#include "AppTestSupport.h"
#include "PreviewCheck.h"

#include "font/MultiByteBinary.h"
#include "window/resources/ResourceIds.h"

#include <cstdlib>

namespace {

// What fontrel-cli writes for the same font: the GUI and the CLI must agree byte for byte.
std::vector<uint8_t> CliOutput(const char *command, const std::string &font,
                               const std::filesystem::path &output) {
  // The quotes keep a path with spaces in one piece for the shell; a path containing a single
  // quote would break the line. system waits for the command, so the output is complete when it is
  // read.
  const std::string line =
      std::string(FONTREL_CLI_PATH) + " " + command + " '" + font + "' '" + output.string() + "'";
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(std::system(line.c_str()), 0) << line;
  return ReadFileBytes(output);
}

using TypicalUseTest = AppTest;

TEST_F(TypicalUseTest, OpenPreviewSaveBothAndClose) {
  const std::string font = TestFontPath("shnmk12.bdf");
  TempFolder folder;
  const auto header = folder / "font1.h";
  const auto binary = folder / "kanji.bin";
  // Answers are used up in the order given here, so the clicks below must keep it: open, save the
  // header, save the binary.
  testseam::AnswerFileDialog(font);
  testseam::AnswerFileDialog(header.string());
  testseam::AnswerFileDialog(binary.string());

  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenBdfFileButtonId);
    // Fatal because the record is indexed next.
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    const testseam::MessageBoxRecord &report = testseam::MessageBoxes()[0];
    EXPECT_EQ(report.text, "読み込みが成功しました。[6879]");
    EXPECT_EQ(report.caption, "デバッグ情報");
    EXPECT_EQ(report.owner, nullptr);
    EXPECT_EQ(report.type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(running.Glyphs().Count(), 6879u);

    testseam::TypeText(running, kDisplayFieldId, "3021");
    EXPECT_EQ(running.DisplayCode(), 0x3021);
    running.UpdateWindow();
    const Bitmap &backBuffer = running.BackBuffer();
    EXPECT_TRUE(TextBandShows(backBuffer, "JIS:3021, SJIS:889f"));
    EXPECT_TRUE(GridShows(backBuffer, BdfGlyphRows(font, "3021")));
    // The window shows the back buffer as one block.
    for (const auto &[x, y] : {std::pair{0, 0}, {55, 215}, {65, 215}, {100, 160}, {560, 324}}) {
      // The points take in the corner, two neighbouring cells of the second grid row, the text
      // band and the last pixel row of the 562 x 325 client.
      EXPECT_EQ(testseam::WindowPixel(running, x, y), backBuffer.PixelAt(x, y)) << x << ", " << y;
    }

    testseam::ClickButton(running, kSaveSingleByteButtonId);
    testseam::ClickButton(running, kSaveMultiByteButtonId);
    // Still the one box from opening the font.
    EXPECT_EQ(testseam::MessageBoxes().size(), 1u) << "the writers show nothing";
    testseam::ClickButton(running, IDOK);
  });

  // The files are compared after the run, with the command line tool's output written under other
  // names in the same folder so that neither overwrites the other.
  EXPECT_EQ(ReadFileBytes(header), CliOutput("header", font, folder / "cli.h"));
  EXPECT_EQ(ReadFileBytes(binary), CliOutput("binary", font, folder / "cli.bin"));
  // Agreement alone would also hold for two files of the same wrong length, so the size is checked
  // on its own.
  EXPECT_EQ(ReadFileBytes(binary).size(), kMultiByteFileSize);

  for (const char *section : {"Window", "SettingWindow"}) {
    for (const char *key : {"Left", "Top", "Right", "Bottom"}) {
      EXPECT_NE(profile.Value(section, key), "(missing)") << section << "/" << key;
    }
  }
}

// The half-width font fills the header's code lines with real glyphs.
TEST_F(TypicalUseTest, HalfWidthFontHeaderIsTheCliHeader) {
  // All 256 glyphs of this font have to be read first, as the save writes from the dialog's store.
  // The header is then compared byte for byte with the tool's.
  const std::string font = TestFontPath("shnm6x12r.bdf");
  TempFolder folder;
  testseam::AnswerFileDialog(font);
  testseam::AnswerFileDialog((folder / "font1.h").string());
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenBdfFileButtonId);
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(testseam::MessageBoxes()[0].text, "読み込みが成功しました。[256]");
    testseam::ClickButton(running, kSaveSingleByteButtonId);
    running.EndDialog(IDOK);
  });
  EXPECT_EQ(ReadFileBytes(folder / "font1.h"), CliOutput("header", font, folder / "cli.h"));
}

} // namespace
