// Moving, sizing and minimising a top-level window, and the WM_SIZE messages that follow.

#include "TestTemplates.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks how a dialog's outer rectangle, client area and size messages follow MoveWindow and
// ShowWindow. SizeLoggingDialog stores each OnSize call as a SizeMessage, and the tests compare
// that list with what GetClientRect and GetWindowRect report. Creation sends size messages too, so
// tests that compare the list clear it after Create.
struct SizeMessage {
  UINT type;
  int cx, cy;
  bool operator==(const SizeMessage &other) const {
    return type == other.type && cx == other.cx && cy == other.cy;
  }
};

class SizeLoggingDialog : public Dialog {
public:
  explicit SizeLoggingDialog(const DialogTemplate &dialogTemplate)
      : Dialog(dialogTemplate, nullptr) {}
  void OnSize(UINT type, int cx, int cy) override { sizes.push_back({type, cx, cy}); }
  std::vector<SizeMessage> sizes;
};

TEST(WindowGeometry, MoveWindowSetsTheOuterRectangleThatGetWindowRectReads) {
  SizeLoggingDialog dialog(testtemplates::MainShaped());
  ASSERT_TRUE(dialog.Create());
  // Takes position and size, while the rectangle read back holds edges: 100 + 400 = 500 and 120 +
  // 300 = 420.
  dialog.MoveWindow(100, 120, 400, 300);
  RECT outer;
  dialog.GetWindowRect(&outer);
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 120);
  EXPECT_EQ(outer.right, 500);
  EXPECT_EQ(outer.bottom, 420);
  dialog.DestroyWindow();
}

// Placement saves the outer rectangle and restores it at the next start: shown or hidden, the
// window must come back with the client size it had.
TEST(WindowGeometry, MovingToTheRectangleReadLeavesTheClientAsItWas) {
  // One template is visible from the start and the other is hidden, so both states are covered.
  for (const DialogTemplate &dialogTemplate :
       {testtemplates::MainShaped(), testtemplates::SettingsShaped()}) {
    SCOPED_TRACE(dialogTemplate.caption);
    SizeLoggingDialog dialog(dialogTemplate);
    ASSERT_TRUE(dialog.Create());
    RECT outer;
    RECT client;
    dialog.GetWindowRect(&outer);
    dialog.GetClientRect(&client);
    // The rectangle is read again after each move and used for the next, so an error in the frame
    // size would add up over the rounds.
    for (int move = 0; move < 3; ++move) {
      dialog.MoveWindow(outer.left + 10, outer.top + 10, outer.Width(), outer.Height());
      dialog.GetWindowRect(&outer);
      RECT clientAfter;
      dialog.GetClientRect(&clientAfter);
      EXPECT_EQ(clientAfter.Width(), client.Width());
      EXPECT_EQ(clientAfter.Height(), client.Height());
    }
    dialog.DestroyWindow();
  }
}

TEST(WindowGeometry, AHiddenWindowHearsOfItsNewSizeAtOnce) {
  SizeLoggingDialog dialog(testtemplates::SettingsShaped());
  ASSERT_TRUE(dialog.Create());
  dialog.sizes.clear();
  dialog.MoveWindow(50, 60, 200, 150);
  // The message is there as soon as MoveWindow returns, with no event loop run in between. For
  // this hidden window the client gets the full 200 x 150 that was asked for.
  EXPECT_EQ(dialog.sizes, (std::vector<SizeMessage>{{SIZE_RESTORED, 200, 150}}));
  RECT client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 200);
  EXPECT_EQ(client.Height(), 150);
  dialog.MoveWindow(50, 60, 200, 150); // the same size again: no message
  EXPECT_EQ(dialog.sizes.size(), 1u);
  dialog.DestroyWindow();
}

TEST(WindowGeometry, MinimisingReportsAnEmptyClientAreaAndRestoringTheOldOne) {
  SizeLoggingDialog dialog(testtemplates::MainShaped());
  ASSERT_TRUE(dialog.Create());
  dialog.sizes.clear();

  dialog.ShowWindow(SW_MINIMIZE);
  EXPECT_TRUE(dialog.IsIconic());
  RECT client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 0);
  EXPECT_EQ(client.Height(), 0);

  dialog.ShowWindow(SW_RESTORE);
  EXPECT_FALSE(dialog.IsIconic());
  // Exactly two messages may arrive, with no sizes in between. 562 x 325 is the client size that
  // the main template gets at creation.
  EXPECT_EQ(dialog.sizes,
            (std::vector<SizeMessage>{{SIZE_MINIMIZED, 0, 0}, {SIZE_RESTORED, 562, 325}}));
  dialog.DestroyWindow();
}

TEST(WindowGeometry, ShowAndHide) {
  SizeLoggingDialog dialog(testtemplates::SettingsShaped());
  ASSERT_TRUE(dialog.Create());
  // The settings template lacks WS_VISIBLE, so creating the window does not show it.
  EXPECT_FALSE(dialog.IsWindowVisible());
  dialog.ShowWindow(SW_SHOW);
  EXPECT_TRUE(dialog.IsWindowVisible());
  dialog.ShowWindow(SW_HIDE);
  EXPECT_FALSE(dialog.IsWindowVisible());
  dialog.DestroyWindow();
  EXPECT_FALSE(dialog.Exists());
}

} // namespace
