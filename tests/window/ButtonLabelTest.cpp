// Every button label of both dialogs is shown whole in the dialog font: the label has the button's
// width less 3 pixels each side, and one wider than that is drawn condensed just enough to fit.

#include "AppTestSupport.h"

#include "platform/ButtonStyle.h"
#include "platform/WindowHost.h"
#include "window/resources/DialogTemplates.h"
#include "window/resources/ResourceIds.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

struct ButtonCase {
  bool mainDialog;
  int id;
  const char *text;
  int width; // pixels, from the dialog units with the base units 7 x 13
  bool condensed;
};

// Label widths in IPAPGothic at 12 pixels: 146 and 139 pixels for the two condensed ones, which
// have 134 pixels (140 less the margins); the multi-byte label is 134 pixels and just fits.
constexpr ButtonCase kButtons[] = {
    {true, IDOK, "OK", 88, false},
    {true, IDCANCEL, "ｷｬﾝｾﾙ", 88, false},
    {true, kOpenBdfFileButtonId, "Open BDF file...", 140, false},
    {true, kSaveSingleByteButtonId, "Save single-byte letters...", 140, true},
    {true, kSaveMultiByteButtonId, "Save multi-byte letters...", 140, false},
    {true, kOpenTextTableButtonId, "Open text table...(jis0208)", 140, true},
    {true, kSaveBinaryTableButtonId, "Save binary table...", 140, false},
    {false, kSettingUpdateButtonId, "更新", 88, false},
};

using ButtonLabelTest = AppTest;

TEST_F(ButtonLabelTest, EveryLabelFitsBetweenMarginsOfThreePixels) {
  Dialog mainDialog(MainDialogTemplate(), nullptr);
  Dialog settings(SettingWindowTemplate(), nullptr);
  ASSERT_TRUE(mainDialog.Create());
  ASSERT_TRUE(settings.Create());
  for (const ButtonCase &c : kButtons) {
    SCOPED_TRACE(c.text);
    const Dialog &dialog = c.mainDialog ? mainDialog : settings;
    auto *button = qobject_cast<QPushButton *>(dialog.host()->controls.at(c.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), c.text);
    EXPECT_EQ(button->width(), c.width);
    EXPECT_EQ(QFontInfo(button->font()).family(), "IPAPGothic");

    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect inner =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_EQ(inner.left(), 3);
    EXPECT_EQ(button->width() - 1 - inner.right(), 3);

    const QFont font = platform::FontFitting(button->font(), button->text(), inner.width());
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(button->text()), inner.width());
    EXPECT_EQ(QFontMetrics(button->font()).horizontalAdvance(button->text()) > inner.width(),
              c.condensed);
    EXPECT_EQ(font.stretch() != QFont::AnyStretch && font.stretch() != 100, c.condensed);
  }
  settings.DestroyWindow();
  mainDialog.DestroyWindow();
}

// Drawn, the longest label keeps clear of the button's frame (columns 0-1 each side) and shows its
// whole width: nothing of it is cut off.
TEST_F(ButtonLabelTest, TheLongestLabelIsDrawnWholeInsideItsButton) {
  Dialog mainDialog(MainDialogTemplate(), nullptr);
  ASSERT_TRUE(mainDialog.Create());
  QWidget *button = mainDialog.host()->controls.at(kOpenTextTableButtonId);
  const QImage picture = button->grab().toImage();
  int first = picture.width();
  int last = -1;
  for (int x = 2; x < picture.width() - 2; ++x) {
    for (int y = 4; y < picture.height() - 4; ++y) {
      if (qGray(picture.pixel(x, y)) < 96) { // the text's ink, darker than the frame
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  const QFont font =
      platform::FontFitting(button->font(), QStringLiteral("Open text table...(jis0208)"),
                            button->width() - 2 * platform::kButtonTextMargin);
  EXPECT_GE(first, 2);
  EXPECT_LE(last, picture.width() - 3);
  EXPECT_GE(last - first + 1,
            QFontMetrics(font).horizontalAdvance("Open text table...(jis0208)") - 2);
  mainDialog.DestroyWindow();
}

} // namespace
