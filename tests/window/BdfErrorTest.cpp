// Opening fonts the reader rejects, and the ways of opening nothing.

#include "AppTestSupport.h"
#include "support/ClassicRecords.h"

#include "font/WindowBdfReader.h"
#include "window/resources/ResourceIds.h"

#include <filesystem>

namespace {

// Writes twelve bitmap rows whatever box is passed, so a case with a wrong size differs from a
// good glyph in its BBX line alone.
std::string Glyph(const char *code, const char *bbx = "12 12 0 -2") {
  std::string glyph = std::string("STARTCHAR ") + code + "\nENCODING 0\nBBX " + bbx + "\nBITMAP\n";
  for (int row = 0; row < 12; ++row) {
    glyph += "8010\n";
  }
  return glyph + "ENDCHAR\n";
}

// The count of three stays the same even where a test adds one or two glyphs.
const std::string kFontStart = "STARTFONT 2.1\nFONT test\nCHARS 3\n";

// The iterator's own descriptor on the folder is counted too. It is part of both counts, so
// comparing them still works.
int OpenFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

struct ErrorCase {
  const char *name;
  std::string content; // empty: the path is a folder
  const char *message;
  // Glyphs read before the rejected one stay in the store; this is how many.
  uint32_t glyphsKept;
};

class BdfErrorTest : public AppTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(BdfErrorTest, ShowsTheReadersMessageInABoxOwnedByTheDialog) {
  const ErrorCase &errorCase = GetParam();
  TempFolder folder;
  const auto path = folder / "font.bdf";
  if (errorCase.content.empty()) {
    std::filesystem::create_directory(path);
  } else {
    WriteFileText(path, errorCase.content);
  }
  // The answer has to be in place before the click, because the command asks for its file while
  // the click is being handled.
  testseam::AnswerFileDialog(path.string());

  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    // Counted once the dialog is running, so files opened for the window itself do not look like a
    // font file left open.
    const int filesBefore = OpenFileCount();
    testseam::ClickButton(running, kOpenBdfFileButtonId);
    EXPECT_EQ(OpenFileCount(), filesBefore) << "the font file is closed";
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u) << "the error only, no success report";
    const testseam::MessageBoxRecord &box = testseam::MessageBoxes()[0];
    EXPECT_EQ(box.owner, &running);
    EXPECT_EQ(box.text, errorCase.message);
    EXPECT_EQ(box.caption, "Fontrel");
    EXPECT_EQ(box.type, MB_OK);
    // Stops here on a wrong count, since Glyph(0) below needs at least one glyph. The cases that
    // keep any all begin with 2121.
    ASSERT_EQ(running.Glyphs().Count(), errorCase.glyphsKept);
    if (errorCase.glyphsKept > 0) {
      EXPECT_EQ(running.Glyphs().Glyph(0).code, 0x2121);
    }
    running.EndDialog(IDOK);
  });
}

// The expected count follows from the position of the bad glyph: in SameCodeTwice 2121 and the
// first 2122 are kept and the repeated 2122 is refused, which leaves 2. In SixteenDotsHigh the
// first glyph is already bad, which leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Fonts, BdfErrorTest,
    ::testing::Values(
        ErrorCase{"SameCodeTwice", kFontStart + Glyph("2121") + Glyph("2122") + Glyph("2122"),
                  kBdfNotAscendingMessage, 2},
        ErrorCase{"CodeGoesDown", kFontStart + Glyph("2121") + Glyph("2123") + Glyph("2122"),
                  kBdfNotAscendingMessage, 2},
        ErrorCase{"NameWithoutCode", kFontStart + Glyph("2121") + Glyph("space"),
                  kBdfNotAscendingMessage, 1},
        ErrorCase{"EightDotsWide", kFontStart + Glyph("2121") + Glyph("2122", "8 12 0 -2"),
                  kBdfWrongSizeMessage, 1},
        ErrorCase{"SixteenDotsHigh", kFontStart + Glyph("2121", "12 16 0 -2"), kBdfWrongSizeMessage,
                  0},
        ErrorCase{"FolderInsteadOfFile", "", kBdfReadErrorMessage, 0}),
    [](const ::testing::TestParamInfo<ErrorCase> &info) { return info.param.name; });

using OpenNothingTest = AppTest;

// A cancelled dialog and a missing file leave the loaded font alone and show nothing.
TEST_F(OpenNothingTest, CancelAndMissingFileChangeNothing) {
  TempFolder folder;
  const auto font = folder / "two.bdf";
  WriteFileText(font, kFontStart + Glyph("2121") + Glyph("2122"));
  // The three answers are used up in this order by three clicks: the first loads the font, the
  // second is cancelled and the third names a file that does not exist.
  testseam::AnswerFileDialog(font.string());
  testseam::CancelFileDialog();
  testseam::AnswerFileDialog((folder / "missing.bdf").string());

  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenBdfFileButtonId);
    ASSERT_EQ(running.Glyphs().Count(), 2u);
    const GlyphRecord first = RecordOf(running.Glyphs().Glyph(0));
    // Taken after the successful opening, so that a box shown by it is not blamed on the attempts
    // that follow.
    const size_t boxes = testseam::MessageBoxes().size();
    // The names just label failures. Which attempt is made depends on the order of the answers
    // above.
    for (const char *attempt : {"cancelled", "missing file"}) {
      SCOPED_TRACE(attempt);
      testseam::ClickButton(running, kOpenBdfFileButtonId);
      EXPECT_EQ(testseam::MessageBoxes().size(), boxes);
      ASSERT_EQ(running.Glyphs().Count(), 2u);
      EXPECT_EQ(RecordOf(running.Glyphs().Glyph(0)), first);
    }
    running.EndDialog(IDOK);
  });
}

} // namespace
