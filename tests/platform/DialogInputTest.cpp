// Keys, buttons, the close box and data exchange, as the user and the dialog's code see them.

#include "TestTemplates.h"

#include "platform/TestSeam.h"
#include "platform/WindowHost.h"
#include "platform/testing/TestInput.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using testtemplates::kEditId;
using testtemplates::kOpenButtonId;

// Binds edit 1000 to a string member and records every command it receives.
class FieldDialog : public Dialog {
public:
  FieldDialog() : Dialog(testtemplates::MainShaped(), nullptr) {}

  // One line serves both directions: dx says whether the text goes from the member to the field,
  // as at initialisation, or back, as on OK.
  void DoDataExchange(DataExchange *dx) override {
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, this, kEditId, field);
  }
  // The command is recorded before the base class handles it, since that may close the dialog. The
  // low word is the control's identifier, the high word its notification.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(wParam);
    if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) {
      // The text is read from inside the notification, which shows that EN_CHANGE comes after the
      // field has taken its new text.
      textsAtChange.push_back(GetDlgItemText(kEditId));
    }
    return Dialog::OnCommand(wParam, lParam);
  }

  std::string field;
  std::vector<WPARAM> commands;
  std::vector<std::string> textsAtChange;
};

class DialogInput : public ::testing::Test {
protected:
  // The seam's state is global to the process. TearDown runs even when a failed ASSERT has left
  // the test early, so the reset does not depend on the test's end being reached.
  void TearDown() override { testseam::Reset(); }
};

// One way of closing: action runs once the modal loop has started, result is what DoModal must
// return, and command is the single WPARAM that OnCommand must have seen.
struct Closing {
  const char *name;
  std::function<void(Dialog &)> action;
  INT_PTR result;
  WPARAM command;
};

// Keys, clicks and the close box must all arrive as a click on OK or Cancel. BN_CLICKED is 0, so
// the expected WPARAM equals the bare identifier. The member is empty and nothing is typed, so no
// EN_CHANGE adds to the one command.
TEST_F(DialogInput, EveryWayOfClosingEndsTheModalRunWithItsResult) {
  const Closing closings[] = {
      {"Enter in the edit field presses the default button",
       [](Dialog &d) { testseam::PressKey(d, kEditId, testseam::Key::Enter); }, IDOK,
       MAKEWPARAM(IDOK, BN_CLICKED)},
      {"Enter on the default button",
       [](Dialog &d) { testseam::PressKey(d, IDOK, testseam::Key::Enter); }, IDOK,
       MAKEWPARAM(IDOK, BN_CLICKED)},
      {"Enter on the focused Cancel button presses it",
       [](Dialog &d) { testseam::PressKey(d, IDCANCEL, testseam::Key::Enter); }, IDCANCEL,
       MAKEWPARAM(IDCANCEL, BN_CLICKED)},
      {"Escape in the edit field",
       [](Dialog &d) { testseam::PressKey(d, kEditId, testseam::Key::Escape); }, IDCANCEL,
       MAKEWPARAM(IDCANCEL, BN_CLICKED)},
      {"Escape on a button",
       [](Dialog &d) { testseam::PressKey(d, kOpenButtonId, testseam::Key::Escape); }, IDCANCEL,
       MAKEWPARAM(IDCANCEL, BN_CLICKED)},
      {"the close box", [](Dialog &d) { testseam::ClickCloseBox(d); }, IDCANCEL,
       MAKEWPARAM(IDCANCEL, BN_CLICKED)},
      {"a click on OK", [](Dialog &d) { testseam::ClickButton(d, IDOK); }, IDOK,
       MAKEWPARAM(IDOK, BN_CLICKED)},
      {"a click on Cancel", [](Dialog &d) { testseam::ClickButton(d, IDCANCEL); }, IDCANCEL,
       MAKEWPARAM(IDCANCEL, BN_CLICKED)},
  };
  for (const Closing &closing : closings) {
    SCOPED_TRACE(closing.name);
    FieldDialog dialog;
    // The action has to be set before DoModal, which does not return until the dialog has closed.
    testseam::OnModalLoopStarted(closing.action);
    EXPECT_EQ(dialog.DoModal(), closing.result);
    EXPECT_FALSE(dialog.Exists());
    ASSERT_EQ(dialog.commands.size(), 1u);
    EXPECT_EQ(dialog.commands[0], closing.command);
  }
}

// The focused button takes Enter in place of the default button OK. Its command does not close the
// dialog, which therefore stays visible and is destroyed by the test itself.
TEST_F(DialogInput, EnterOnAnotherFocusedButtonPressesThatButtonOnly) {
  FieldDialog dialog;
  ASSERT_TRUE(dialog.Create());
  testseam::PressKey(dialog, kOpenButtonId, testseam::Key::Enter);
  EXPECT_EQ(dialog.commands, std::vector<WPARAM>{MAKEWPARAM(kOpenButtonId, BN_CLICKED)});
  EXPECT_TRUE(dialog.IsWindowVisible());
  dialog.DestroyWindow();
}

// The member "12" is in the field when the loop starts; typing adds "ab" behind it, and Enter, as
// OK, brings "12ab" back into the member.
TEST_F(DialogInput, InitialisationPutsTheMemberIntoTheFieldAndOkTakesTheFieldBack) {
  FieldDialog dialog;
  dialog.field = "12";
  std::string shownAtStart;
  testseam::OnModalLoopStarted([&](Dialog &d) {
    shownAtStart = d.GetDlgItemText(kEditId);
    testseam::TypeText(d, kEditId, "ab");
    testseam::PressKey(d, kEditId, testseam::Key::Enter);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shownAtStart, "12");
  EXPECT_EQ(dialog.field, "12ab");
}

// The typed "3021" reaches the field, but Escape ends the run as Cancel, which copies nothing
// back: the member is still the empty string it began with.
TEST_F(DialogInput, CancelLeavesTheMemberAsItWas) {
  FieldDialog dialog;
  testseam::OnModalLoopStarted([](Dialog &d) {
    testseam::TypeText(d, kEditId, "3021");
    testseam::PressKey(d, kEditId, testseam::Key::Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.field, "");
}

// FALSE copies from the member to the field, TRUE from the field to the member. The Japanese text
// must survive the way through the control unchanged.
TEST_F(DialogInput, UpdateDataMovesTheTextBothWays) {
  FieldDialog dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.field = "日本語 text";
  dialog.UpdateData(FALSE);
  EXPECT_EQ(dialog.GetDlgItemText(kEditId), "日本語 text");
  dialog.SetDlgItemText(kEditId, "3021");
  dialog.UpdateData(TRUE);
  EXPECT_EQ(dialog.field, "3021");
  dialog.DestroyWindow();
}

// Seven notifications are expected: one for each of the four typed characters, two for the two
// calls that set "41", none for the exchange of an equal "41", and one for "zz".
TEST_F(DialogInput, EveryChangeOfTheFieldIsNotifiedWithTheNewText) {
  FieldDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.textsAtChange.empty()); // the empty member changes nothing at start

  testseam::TypeText(dialog, kEditId, "3021");
  dialog.SetDlgItemText(kEditId, "41");
  dialog.SetDlgItemText(kEditId, "41"); // setting the same text notifies too
  dialog.field = "41";
  dialog.UpdateData(FALSE); // data exchange leaves an equal text alone
  dialog.field = "zz";
  dialog.UpdateData(FALSE);

  const std::vector<std::string> expected{"3", "30", "302", "3021", "41", "41", "zz"};
  EXPECT_EQ(dialog.textsAtChange, expected);
  for (WPARAM command : dialog.commands) {
    EXPECT_EQ(command, MAKEWPARAM(kEditId, EN_CHANGE));
  }
  dialog.DestroyWindow();
}

// The focus starts on OK, not on the edit field, so a test that types has to name the field it
// types into. focusWidget gives the child chosen for the focus, even if the window is not active.
TEST_F(DialogInput, InitialisationFocusesTheFirstTabStop) {
  FieldDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.host()->focusWidget(), dialog.host()->controls.at(IDOK));
  dialog.DestroyWindow();
}

// Without a modal loop to end, Cancel only hides the window. It exists until DestroyWindow, unlike
// after DoModal, which leaves no window behind.
TEST_F(DialogInput, EscapeHidesAModelessDialogWithoutDestroyingIt) {
  FieldDialog dialog;
  ASSERT_TRUE(dialog.Create());
  testseam::PressKey(dialog, kEditId, testseam::Key::Escape);
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_TRUE(dialog.Exists());
  dialog.DestroyWindow();
}

} // namespace
