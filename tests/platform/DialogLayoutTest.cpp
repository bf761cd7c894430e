// Dialog units become pixels through the base units of the template's font.

#include "TestTemplates.h"

#include "platform/WindowHost.h"

#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MainShapedDialog : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create()); }
  void TearDown() override { dialog.DestroyWindow(); }
  Dialog dialog{testtemplates::MainShaped(), nullptr};
};

TEST_F(MainShapedDialog, TemplateFontIsIpaPGothicWithBaseUnitsSevenByThirteen) {
  EXPECT_EQ(QFontInfo(dialog.host()->font()).family().toStdString(), "IPAPGothic");
  EXPECT_EQ(dialog.BaseUnitX(), 7);
  EXPECT_EQ(dialog.BaseUnitY(), 13);
}

TEST_F(MainShapedDialog, ClientAreaIs561By325Pixels) {
  RECT client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.top, 0);
  EXPECT_EQ(client.right, 561);
  EXPECT_EQ(client.bottom, 325);
}

struct ControlPixels {
  int id;
  RECT rect; // x = du * 7 / 4 and y = du * 13 / 8, truncated; sizes converted on their own
};

TEST_F(MainShapedDialog, ControlsSitAtTheirDialogUnitRectangles) {
  const ControlPixels expected[] = {
      {IDOK, {455, 11, 542, 33}},   {IDCANCEL, {455, 37, 542, 59}}, {1001, {8, 16, 148, 48}},
      {1002, {157, 16, 297, 48}},   {1003, {306, 16, 446, 48}},     {1000, {70, 65, 210, 89}},
      {1004, {393, 105, 533, 137}}, {1005, {393, 146, 533, 178}},
  };
  for (const ControlPixels &control : expected) {
    SCOPED_TRACE(control.id);
    const RECT rect = dialog.GetControlRect(control.id);
    EXPECT_EQ(rect.left, control.rect.left);
    EXPECT_EQ(rect.top, control.rect.top);
    EXPECT_EQ(rect.right, control.rect.right);
    EXPECT_EQ(rect.bottom, control.rect.bottom);
    const QRect widget = dialog.host()->controls.at(control.id)->geometry();
    EXPECT_EQ(widget, QRect(control.rect.left, control.rect.top, control.rect.Width(),
                            control.rect.Height()));
  }
}

QWidget *NextTabStop(QWidget *widget) {
  do {
    widget = widget->nextInFocusChain();
  } while (!(widget->focusPolicy() & Qt::TabFocus));
  return widget;
}

TEST_F(MainShapedDialog, TabOrderIsTemplateOrder) {
  const int order[] = {IDOK, IDCANCEL, 1001, 1002, 1003, 1000, 1004, 1005};
  const auto &controls = dialog.host()->controls;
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
  EXPECT_NE(dialog.host()->minimumSize(), dialog.host()->maximumSize());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_EQ(dialog.Caption(), "Fontrel");
}

TEST(SettingsShapedDialog, IsAHiddenFixedToolWindowWithoutCloseBox) {
  Dialog dialog(testtemplates::SettingsShaped(), nullptr);
  ASSERT_TRUE(dialog.Create());
  const Qt::WindowFlags flags = dialog.host()->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.host()->minimumSize(), dialog.host()->maximumSize());
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_EQ(dialog.Caption(), "設定");
  dialog.DestroyWindow();
}

} // namespace
