// The "Display:" field: its text read as strtol reads hexadecimal, the result clamped to 32 bits.

#include "AppTestSupport.h"

#include "PreviewCheck.h"

#include "window/resources/ResourceIds.h"

#include <QCoreApplication>

namespace {

struct FieldCase {
  const char *text;
  int32_t code;
};

// In order: each case starts from the code the one before left.
constexpr FieldCase kCases[] = {
    {"3021", 12321},
    {"41", 65},
    {"zz", 0},
    {"0x41", 65},
    {"", 0},
    {"41zz", 65},
    {"-1", -1},
    {"FFFFFFFF", 2147483647},
    {"-FFFFFFFFF", INT32_MIN},
    {"  2422", 0x2422},
};

using DisplayFieldTest = AppTest;

TEST_F(DisplayFieldTest, EachTextGivesItsCode) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    EXPECT_EQ(running.GetDlgItemText(kDisplayFieldId), "");
    EXPECT_EQ(running.DisplayCode(), 0);
    for (const FieldCase &fieldCase : kCases) {
      SCOPED_TRACE(fieldCase.text);
      running.SetDlgItemText(kDisplayFieldId, "");
      testseam::TypeText(running, kDisplayFieldId, fieldCase.text);
      EXPECT_EQ(running.DisplayCode(), fieldCase.code);
    }
    running.EndDialog(IDOK);
  });
}

TEST_F(DisplayFieldTest, EveryKeystrokeParsesTheWholeTextAndRepaints) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    const struct {
      const char *key;
      int32_t code;
      const char *text;
    } keystrokes[] = {{"3", 0x3, "JIS:3, SJIS:3"},
                      {"0", 0x30, "JIS:30, SJIS:30"},
                      {"2", 0x302, "JIS:302, SJIS:7221"},
                      {"1", 0x3021, "JIS:3021, SJIS:889f"}};
    for (const auto &keystroke : keystrokes) {
      SCOPED_TRACE(keystroke.text);
      testseam::TypeText(running, kDisplayFieldId, keystroke.key);
      EXPECT_EQ(running.DisplayCode(), keystroke.code);
      // Only the pending invalidation can bring the new text: nothing else asks for a paint.
      QCoreApplication::processEvents();
      EXPECT_TRUE(TextBandShows(running.BackBuffer(), keystroke.text));
    }
    running.EndDialog(IDOK);
  });
}

} // namespace
