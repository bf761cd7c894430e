// Start-up through the application object, the ways of closing, the settings window and the
// remembered placement.

#include "AppTestSupport.h"

#include "PreviewCheck.h"
#include "font/WindowBdfReader.h"
#include "platform/WindowHost.h"
#include "window/Korvane_1/KorvaneApp.h"
#include "window/SettingWindow/SettingWindow.h"
#include "window/resources/ResourceIds.h"

#include <QTest>

namespace {

using StartupTest = AppTest;

// InitInstance runs the dialog to its end before it returns, so the calls are counted twice:
// inside the run and after it. FALSE tells the framework not to start a message loop, as the
// program is already over.
TEST_F(StartupTest, TimerRaisedOnceAroundTheDialogAndNoMessageLoop) {
  KorvaneApp &application = TestApplication();
  // -1 is no possible count, so the checks after the run also fail if the callback never ran.
  int beginsWhileRunning = -1;
  int endsWhileRunning = -1;
  testseam::OnModalLoopStarted([&](Dialog &running) {
    beginsWhileRunning = testseam::TimeBeginPeriodCalls();
    endsWhileRunning = testseam::TimeEndPeriodCalls();
    EXPECT_EQ(application.mainWindow, &running) << "registered before the run";
    running.EndDialog(IDOK);
  });
  EXPECT_EQ(application.InitInstance(), FALSE);
  EXPECT_EQ(beginsWhileRunning, 1);
  EXPECT_EQ(endsWhileRunning, 0);
  EXPECT_EQ(testseam::TimeBeginPeriodCalls(), 1);
  EXPECT_EQ(testseam::TimeEndPeriodCalls(), 1);
  EXPECT_EQ(application.mainWindow, nullptr);
}

// fontrel FONT.bdf reads the font once the dialog shows, with the messages of "Open BDF file...":
// the success report without an owner, a rejected font in a box of the dialog's own.
TEST_F(StartupTest, AFontNamedOnTheCommandLineIsReadAsTheButtonReadsIt) {
  // The owner is given as a function because the dialog it may name does not exist until
  // InitInstance runs. The glyph count is a lower bound: 256 for the good font, while the 0 of the
  // rejected one leaves the count open.
  KorvaneApp &application = TestApplication();
  const struct {
    std::string path;
    HWND (*owner)(Dialog &);
    std::string text;
    size_t glyphs;
  } cases[] = {
      {TestFontPath("shnm6x12r.bdf"), [](Dialog &) -> HWND { return nullptr; },
       "読み込みが成功しました。[256]", 256},
      {std::string(FONTREL_TEST_DATA_DIR) + "/cli/not-ascending.bdf",
       [](Dialog &dialog) -> HWND { return &dialog; }, kBdfNotAscendingMessage, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    // Starts each case with a fresh record, so that the single box expected below is this case's
    // own. Recording is switched on again after the reset.
    testseam::Reset();
    testseam::RecordMessageBoxes();
    application.SetArguments({c.path});
    // The expectations sit in the callback, so without this flag a run that opened no dialog would
    // pass.
    bool ran = false;
    testseam::OnModalLoopStarted([&](Dialog &running) {
      ran = true;
      ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
      EXPECT_EQ(testseam::MessageBoxes()[0].owner, c.owner(running));
      EXPECT_EQ(testseam::MessageBoxes()[0].text, c.text);
      // The path came from the arguments, so no file dialog may have been asked for.
      EXPECT_TRUE(testseam::FileDialogRequests().empty());
      EXPECT_GE(static_cast<KorvaneDlg &>(running).Glyphs().Count(), c.glyphs);
      running.EndDialog(IDOK);
    });
    application.InitInstance();
    EXPECT_TRUE(ran);
  }
  // Emptied so that a later run of this application object opens no font.
  application.SetArguments({});
}

// The context knows no main dialog after construction; the registration comes with initialisation.
// The setting window is created at the same time but stays hidden, and the dialog is its owner.
TEST_F(StartupTest, InitialisedDialogHoldsItsHiddenSettingWindow) {
  KorvaneDlg dialog;
  EXPECT_EQ(dialog.Context().MainDialog(), nullptr);
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    EXPECT_EQ(running.DisplayCode(), 0);
    EXPECT_EQ(running.GetDlgItemText(kDisplayFieldId), "");
    EXPECT_NE(running.GetIcon(TRUE), nullptr);
    // One icon serves as both the large and the small one, and also answers the drag icon query.
    EXPECT_EQ(running.GetIcon(TRUE), running.GetIcon(FALSE));
    EXPECT_EQ(reinterpret_cast<HICON>(running.SendMessage(WM_QUERYDRAGICON)),
              running.GetIcon(TRUE));

    SettingWindow *settings = running.Settings();
    // Has to stop the test, since the pointer is used from here on.
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Exists());
    EXPECT_FALSE(settings->IsWindowVisible());
    EXPECT_EQ(settings->Owner(), &running);
    EXPECT_EQ(settings->Caption(), "設定");

    const KorvaneBase &context = running.Context();
    EXPECT_EQ(context.MainDialog(), &running);
    EXPECT_EQ(context.Settings(), settings);
    // No font has been read yet, so the reader's tables and the context's own lists must all start
    // empty.
    EXPECT_TRUE(context.Reader().IntTable().empty());
    EXPECT_TRUE(context.Reader().FloatTable().empty());
    EXPECT_TRUE(context.Reader().TextTable().empty());
    EXPECT_TRUE(context.Integers().empty());
    EXPECT_TRUE(context.FirstRecords().empty());
    EXPECT_TRUE(context.Floats().empty());
    EXPECT_TRUE(context.SecondRecords().empty());
    running.EndDialog(IDOK);
  });
}

// A dialog whose window never existed goes cleanly, its context never registered.
TEST_F(StartupTest, DialogWithoutWindowDestroysCleanly) {
  auto dialog = std::make_unique<KorvaneDlg>();
  EXPECT_EQ(dialog->Context().MainDialog(), nullptr);
  EXPECT_EQ(dialog->Context().Settings(), nullptr);
  // Destroyed here and not at the end of the scope, so that the bitmaps can be counted afterwards.
  dialog.reset();
  EXPECT_EQ(LiveBitmapCount(), 0);
}

// A template is measured in dialog units, a quarter of the horizontal base unit and an eighth of
// the vertical one. With 7 and 13, a height of 200 units is 200 * 13 / 8 = 325 pixels, and a width
// of 321 is 561.75, rounded to 562. The base units are checked first because a different dialog
// font would change both sizes.
TEST_F(StartupTest, DialogHasTheTemplatesSizeInPixels) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    EXPECT_EQ(running.BaseUnitX(), 7);
    EXPECT_EQ(running.BaseUnitY(), 13);
    RECT client;
    running.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 562);
    EXPECT_EQ(client.Height(), 325);
    EXPECT_EQ(BitmapWidth(running.BackBuffer()), 562);
    EXPECT_EQ(BitmapHeight(running.BackBuffer()), 325);
    running.EndDialog(IDOK);
  });
}

// Typing alone must leave the main dialog's text empty; the copy is made by the click, and the
// field keeps its content. Full-width characters beside ASCII show that the text arrives unbroken.
TEST_F(StartupTest, UpdateButtonCopiesTheFieldIntoTheMainDialog) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    SettingWindow &settings = *running.Settings();
    testseam::TypeText(settings, kSettingFieldId, "ＭＳ設定 1");
    EXPECT_EQ(running.SettingsText(), "");
    testseam::ClickButton(settings, kSettingUpdateButtonId);
    EXPECT_EQ(settings.FieldText(), "ＭＳ設定 1");
    EXPECT_EQ(running.SettingsText(), "ＭＳ設定 1");
    running.EndDialog(IDOK);
  });
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// close is a plain function pointer, so the lambdas given for it cannot capture anything.
struct CloseCase {
  const char *name;
  void (*close)(KorvaneDlg &);
};

class CloseTest : public AppTest, public ::testing::WithParamInterface<CloseCase> {};

// Every way of closing ends the program alike: timer restored, both placements written.
TEST_P(CloseTest, EndsTheProgramAlike) {
  testseam::OnModalLoopStarted([](Dialog &running) {
    // The keys and clicks go to a window that is really on screen, so the close waits for it.
    // GetParam is static, which lets this lambda use it without a capture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(running.host()));
    GetParam().close(static_cast<KorvaneDlg &>(running));
  });
  EXPECT_EQ(TestApplication().InitInstance(), FALSE);
  EXPECT_EQ(testseam::TimeBeginPeriodCalls(), 1);
  EXPECT_EQ(testseam::TimeEndPeriodCalls(), 1);
  for (const char *section : {"Window", "SettingWindow"}) {
    for (const char *key : {"Left", "Top", "Right", "Bottom"}) {
      // Only the presence of each value is checked, as the positions depend on the desktop.
      EXPECT_NE(profile.Value(section, key), "(missing)") << section << "/" << key;
    }
  }
}

// The last argument names each instance after its case, as in
// Ways/CloseTest.EndsTheProgramAlike/Ok. Escape and Enter are pressed in the display field, so
// they have to close the dialog from inside an edit control.
INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(
        CloseCase{"Ok", [](KorvaneDlg &dialog) { testseam::ClickButton(dialog, IDOK); }},
        CloseCase{"Cancel", [](KorvaneDlg &dialog) { testseam::ClickButton(dialog, IDCANCEL); }},
        CloseCase{"Escape",
                  [](KorvaneDlg &dialog) {
                    testseam::PressKey(dialog, kDisplayFieldId, testseam::Key::Escape);
                  }},
        CloseCase{"EnterInTheDisplayField",
                  [](KorvaneDlg &dialog) {
                    testseam::PressKey(dialog, kDisplayFieldId, testseam::Key::Enter);
                  }},
        CloseCase{"CloseBox", [](KorvaneDlg &dialog) { testseam::ClickCloseBox(dialog); }}),
    [](const ::testing::TestParamInfo<CloseCase> &info) { return info.param.name; });

// Edges are stored, not sizes: the main window's 100 to 700 is an outer width of 600. The two
// rectangles share no edge value on the same side, so swapped sections would show.
TEST_F(StartupTest, StoredPlacementsAreRestoredAndWrittenBack) {
  const RECT main{100, 120, 700, 520};
  const RECT setting{200, 210, 500, 600};
  for (const auto &[section, rect] : {std::pair{"Window", main}, {"SettingWindow", setting}}) {
    profile.Write(section, "Left", rect.left);
    profile.Write(section, "Top", rect.top);
    profile.Write(section, "Right", rect.right);
    profile.Write(section, "Bottom", rect.bottom);
  }
  // Taken before the dialog exists. The + 1 below is its back buffer, which must have followed the
  // restored size without leaving an earlier bitmap behind.
  const int bitmapsBefore = LiveBitmapCount();
  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    RECT window;
    running.GetWindowRect(&window);
    EXPECT_EQ(window.left, main.left);
    EXPECT_EQ(window.top, main.top);
    EXPECT_EQ(window.right, main.right);
    EXPECT_EQ(window.bottom, main.bottom);
    RECT client;
    running.GetClientRect(&client);
    EXPECT_EQ(BitmapWidth(running.BackBuffer()), client.Width());
    EXPECT_EQ(BitmapHeight(running.BackBuffer()), client.Height());
    EXPECT_EQ(LiveBitmapCount(), bitmapsBefore + 1);

    RECT settingRect;
    running.Settings()->GetWindowRect(&settingRect);
    EXPECT_EQ(settingRect.left, setting.left);
    EXPECT_EQ(settingRect.bottom, setting.bottom);
    running.EndDialog(IDOK);
  });
  // Nothing moved the windows, so the values must come back unchanged; a mix-up of outer and
  // client size would shift them.
  EXPECT_EQ(profile.Value("Window", "Left"), "100");
  EXPECT_EQ(profile.Value("Window", "Bottom"), "520");
  EXPECT_EQ(profile.Value("SettingWindow", "Top"), "210");
  EXPECT_EQ(profile.Value("SettingWindow", "Right"), "500");
}

} // namespace
