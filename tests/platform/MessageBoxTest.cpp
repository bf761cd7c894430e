// Message boxes: recorded through the seam, or shown by Qt with the type's icon and buttons.

#include "TestTemplates.h"

#include "platform/Application.h"
#include "platform/TestSeam.h"
#include "platform/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks message boxes on two paths. After RecordMessageBoxes, a call returns the preset answer at
// once and the box is only noted in testseam; otherwise a real QMessageBox opens, and a zero-delay
// timer inspects it and presses a button while the call is still waiting. Both the recording and
// the default application name outlast a single test, so the fixture clears them afterwards.
class MessageBoxTest : public ::testing::Test {
protected:
  void TearDown() override {
    testseam::Reset();
    Application::SetDefaultApplicationName(nullptr);
  }
};

TEST_F(MessageBoxTest, RecordedBoxesShowTheApplicationsNameWithoutCaptionAndAnswerAtOnce) {
  Application::SetDefaultApplicationName("Fontrel");
  Application application;
  Dialog owner(testtemplates::MainShaped(), nullptr);
  // The preset answer goes back for every box, even for those below whose type offers no No
  // button.
  testseam::RecordMessageBoxes(IDNO);

  EXPECT_EQ(owner.MessageBox("BDF error"), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "3 glyphs", "デバッグ情報", MB_ICONINFORMATION), IDNO);

  const auto &boxes = testseam::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].owner, &owner);
  EXPECT_EQ(boxes[0].text, "BDF error");
  // No caption was passed and the Application object has no name of its own, so the default name
  // is used.
  EXPECT_EQ(boxes[0].caption, "Fontrel");
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_EQ(boxes[1].owner, nullptr);
  EXPECT_EQ(boxes[1].caption, "デバッグ情報");
  EXPECT_EQ(boxes[1].type, MB_ICONINFORMATION);
}

TEST_F(MessageBoxTest, ANamedApplicationGivesItsOwnName) {
  Application application("Named");
  testseam::RecordMessageBoxes();
  MessageBoxA(nullptr, "text", nullptr, MB_OK);
  EXPECT_EQ(testseam::MessageBoxes().at(0).caption, "Named");
}

void WhenMessageBoxShows(std::function<void(QMessageBox &)> action) {
  // Must be scheduled before the blocking call: the box's own event loop fires the timer. The
  // lambda keeps a copy of action, because this function has long returned by then.
  QTimer::singleShot(0, [action] {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
        action(*box);
        // Stops at the first visible box, which the action has normally closed by now.
        return;
      }
    }
    ADD_FAILURE() << "no message box shown";
  });
}

struct BoxCase {
  UINT type;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton pressed;
  int result;
};

TEST_F(MessageBoxTest, TheTypeChoosesIconAndButtonsAndThePressedButtonIsTheResult) {
  // A type combines a button set with an icon. MB_OK is zero, so an icon flag alone means a single
  // OK button. The pressed button has to be one of the listed ones, as the callback clicks it
  // without a null check.
  const BoxCase cases[] = {
      {MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, IDOK},
      {MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, IDOK},
      {MB_ICONERROR, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
      {MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::No, IDNO},
      {MB_YESNO, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES},
  };
  Dialog owner(testtemplates::MainShaped(), nullptr);
  ASSERT_TRUE(owner.Create());
  for (const BoxCase &boxCase : cases) {
    SCOPED_TRACE(boxCase.type);
    WhenMessageBoxShows([&](QMessageBox &box) {
      EXPECT_EQ(box.icon(), boxCase.icon);
      EXPECT_EQ(box.standardButtons(), boxCase.buttons);
      EXPECT_EQ(box.text(), "a <b>plain</b> text");
      // Plain text keeps the tags in the message as literal characters; Qt's automatic detection
      // could take them for markup.
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.windowTitle(), "caption");
      EXPECT_EQ(box.parentWidget(), owner.host());
      // The click ends the box's loop, which lets the MessageBox call below return its result.
      box.button(boxCase.pressed)->click();
    });
    EXPECT_EQ(owner.MessageBox("a <b>plain</b> text", "caption", boxCase.type), boxCase.result);
  }
  owner.DestroyWindow();
}

TEST_F(MessageBoxTest, EscapeClosesAnOkBoxWithOk) {
  // With OK as the only button, Escape counts as pressing it, so the caller gets IDOK and not
  // IDCANCEL.
  WhenMessageBoxShows([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_ICONINFORMATION), IDOK);
}

// A box blocks its owner only, and a box without an owner blocks no window at all: the
// application's windows keep taking input while it is up (shown end to end in window_e2e).
TEST_F(MessageBoxTest, ABoxBlocksItsOwnerOnlyAndAnOwnerlessOneNothing) {
  Dialog owner(testtemplates::MainShaped(), nullptr);
  ASSERT_TRUE(owner.Create());
  const struct {
    Window *owner;
    Qt::WindowModality modality;
  } cases[] = {{nullptr, Qt::NonModal}, {&owner, Qt::WindowModal}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.owner != nullptr ? "owned" : "without owner");
    WhenMessageBoxShows([&c](QMessageBox &box) {
      EXPECT_EQ(box.windowModality(), c.modality);
      // Qt counts a window-modal box as the active modal widget, but not a non-modal one.
      EXPECT_EQ(QApplication::activeModalWidget(), c.owner != nullptr ? &box : nullptr);
      box.button(QMessageBox::Ok)->click();
    });
    // Even the non-modal box holds up its caller until a button is pressed; only the input of
    // other windows differs.
    EXPECT_EQ(MessageBoxA(c.owner, "text", "caption", MB_OK), IDOK);
  }
  owner.DestroyWindow();
}

} // namespace
