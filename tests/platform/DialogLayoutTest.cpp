// Dialog units become pixels through the base units of the template's font.

#include "TestTemplates.h"

#include "platform/WindowHost.h"

#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MainShapedDialog : public ::testing::Test {
protected:
  // If Create fails, the fatal failure in SetUp keeps the test body from running on a dialog
  // without a window.
  void SetUp() override { ASSERT_TRUE(dialog.Create()); }
  void TearDown() override { dialog.DestroyWindow(); }
  Dialog dialog{testtemplates::MainShaped(), nullptr};
};

// The pixel values in the tests below rest on these units. QFontInfo names the font in actual use,
// so where the system has put another in its place, this test shows why the others fail.
TEST_F(MainShapedDialog, TemplateFontIsIpaPGothicWithBaseUnitsSevenByThirteen) {
  EXPECT_EQ(QFontInfo(dialog.host()->font()).family().toStdString(), "IPAPGothic");
  EXPECT_EQ(dialog.BaseUnitX(), 7);
  EXPECT_EQ(dialog.BaseUnitY(), 13);
}

// The platform maps each edge on its own, rounded to the nearest pixel: the model here, written
// apart from the code, is round(du * 7 / 4) across and round(du * 13 / 8) down.
int Across(int du) { return (du * 7 * 2 + 4) / 8; }
// Adding half the divisor before the division rounds to the nearest pixel, halves up: 4 units are
// 6.5 pixels, and (4 * 26 + 8) / 16 gives 7. This holds for values of 0 and above, as a division
// of ints cuts towards zero.
int Down(int du) { return (du * 13 * 2 + 8) / 16; }

// By the same rounding, 321 units across are 561.75 pixels and give 562; 200 units down are
// exactly 325.
TEST_F(MainShapedDialog, ClientAreaIs562By325Pixels) {
  RECT client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.top, 0);
  EXPECT_EQ(client.right, 562);
  EXPECT_EQ(client.bottom, 325);
}

struct ControlPixels {
  int id;
  int x, y, width, height; // dialog units, as in the template
  RECT rect;               // pixels, worked out by hand
};

// Controls of equal size in units can differ by a pixel, because the far edge is rounded on its
// own and not added up from a rounded size. 1004 and 1005 are both 20 units high: the first runs
// from 106 to 138, 32 pixels, the second from 146 to 179, 33 pixels.
TEST_F(MainShapedDialog, ControlsSitAtTheirDialogUnitRectanglesRoundedEdgeByEdge) {
  const ControlPixels expected[] = {
      {IDOK, 260, 7, 50, 14, {455, 11, 543, 34}},
      {IDCANCEL, 260, 23, 50, 14, {455, 37, 543, 60}},
      {1001, 5, 10, 80, 20, {9, 16, 149, 49}},
      {1002, 90, 10, 80, 20, {158, 16, 298, 49}},
      {1003, 175, 10, 80, 20, {306, 16, 446, 49}},
      {1000, 40, 40, 80, 15, {70, 65, 210, 89}},
      {1004, 225, 65, 80, 20, {394, 106, 534, 138}},
      {1005, 225, 90, 80, 20, {394, 146, 534, 179}},
  };
  for (const ControlPixels &control : expected) {
    SCOPED_TRACE(control.id);
    // The hand-made table agrees with the rounding model...
    EXPECT_EQ(control.rect.left, Across(control.x));
    EXPECT_EQ(control.rect.top, Down(control.y));
    EXPECT_EQ(control.rect.right, Across(control.x + control.width));
    EXPECT_EQ(control.rect.bottom, Down(control.y + control.height));
    // ...and the dialog with both.
    const RECT rect = dialog.GetControlRect(control.id);
    EXPECT_EQ(rect.left, control.rect.left);
    EXPECT_EQ(rect.top, control.rect.top);
    EXPECT_EQ(rect.right, control.rect.right);
    EXPECT_EQ(rect.bottom, control.rect.bottom);
    const QRect widget = dialog.host()->controls.at(control.id)->geometry();
    // RECT's right and bottom lie one past the last pixel, while QRect's right() and bottom() are
    // the last pixel itself, so the two are compared by position and size.
    EXPECT_EQ(widget, QRect(control.rect.left, control.rect.top, control.rect.Width(),
                            control.rect.Height()));
  }
}

// 310 * 7 / 4 is 542.5 and gives 543; -1 * 1 / 2 is -0.5 and gives -1. A zero divisor and a result
// too large for an int also give -1, so -1 alone does not tell failure. 0x7fffffff * 2 / 2
// succeeds: only the result has to fit, not the product.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsOnNoDivisor) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {321, 7, 4, 562},       {310, 7, 4, 543},
      {5, 7, 4, 9},           {21, 13, 8, 34},
      {7, 13, 8, 11},         {-5, 7, 4, -9},
      {5, -7, 4, -9},         {-5, -7, 4, 9},
      {1, 1, 2, 1},           {-1, 1, 2, -1},
      {1, 1, 3, 0},           {3, 4, 0, -1},
      {0x7fffffff, 2, 1, -1}, {0x7fffffff, 2, 2, 0x7fffffff},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

// The focus chain is a ring that also holds widgets Tab does not stop at, such as the dialog
// itself, so these are stepped over. At least one widget in it must accept Tab, or the loop would
// not end.
QWidget *NextTabStop(QWidget *widget) {
  do {
    widget = widget->nextInFocusChain();
  } while (!(widget->focusPolicy() & Qt::TabFocus));
  return widget;
}

TEST_F(MainShapedDialog, TabOrderIsTemplateOrder) {
  const int order[] = {IDOK, IDCANCEL, 1001, 1002, 1003, 1000, 1004, 1005};
  const auto &controls = dialog.host()->controls;
  // The bound stops one short of the end, since each step compares a control with its successor:
  // eight controls make seven pairs.
  for (size_t index = 0; index + 1 < std::size(order); ++index) {
    EXPECT_EQ(NextTabStop(controls.at(order[index])), controls.at(order[index + 1]))
        << order[index];
  }
}

TEST_F(MainShapedDialog, StyleGivesCloseBoxAndSizingBorderButNoMinimiseOrMaximise) {
  const Qt::WindowFlags flags = dialog.host()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // Different smallest and largest sizes mean that the user can resize the window; equal ones, as
  // in the settings dialog below, fix its size.
  EXPECT_NE(dialog.host()->minimumSize(), dialog.host()->maximumSize());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_EQ(dialog.Caption(), "Fontrel");
}

TEST(SettingsShapedDialog, IsAHiddenFixedToolWindowWithoutCloseBox) {
  Dialog dialog(testtemplates::SettingsShaped(), nullptr);
  ASSERT_TRUE(dialog.Create());
  const Qt::WindowFlags flags = dialog.host()->windowFlags();
  // The window type is a value in the low bits and not a flag of its own: Qt::Tool shares bits
  // with other types, so the type is masked out and compared whole.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.host()->minimumSize(), dialog.host()->maximumSize());
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_EQ(dialog.Caption(), "設定");
  dialog.DestroyWindow();
}

} // namespace
