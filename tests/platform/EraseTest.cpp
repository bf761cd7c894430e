// The window system asks WM_ERASEBKGND before a paint and erases only when the answer is 0: a
// window that answers 1 keeps its last picture under the next paint.

#include "TestTemplates.h"

#include "platform/Gdi.h"
#include "platform/TestSeam.h"
#include "platform/WindowHost.h"
#include "platform/testing/TestInput.h"

#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// DefaultProcessing leaves the message to the base class; the other two answer it themselves,
// neither of them erasing anything.
enum class EraseAnswer { DefaultProcessing, OneWithoutErasing, Zero };

// Paints its whole client area in paintColour, or paints nothing when there is none.
class EraseDialog : public Dialog {
public:
  explicit EraseDialog(EraseAnswer answer)
      : Dialog(testtemplates::MainShaped(), nullptr), answer_(answer) {}
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ERASEBKGND) {
      // The request is counted before the answer is chosen, so that all three kinds of dialog
      // count alike.
      ++eraseRequests;
      if (answer_ == EraseAnswer::OneWithoutErasing) {
        return 1;
      }
      if (answer_ == EraseAnswer::Zero) {
        return 0;
      }
    }
    return Dialog::DefWindowProc(message, wParam, lParam);
  }
  void OnPaint() override {
    PaintDC dc(this);
    // Without a colour nothing is drawn, and the pixels after the paint show only what the erasing
    // did or left.
    if (paintColour) {
      RECT client;
      GetClientRect(&client);
      dc.FillSolidRect(0, 0, client.Width(), client.Height(), *paintColour);
    }
  }
  std::optional<COLORREF> paintColour;
  int eraseRequests = 0;

private:
  EraseAnswer answer_;
};

// erased tells whether the background, and not the old red, must show after a paint that draws
// nothing.
struct EraseCase {
  const char *name;
  EraseAnswer answer;
  bool erased;
};

// Each dialog paints twice. The first paint leaves a red picture; the second draws nothing, so a
// pixel that is red again was not erased, and one in the background colour was.
TEST(Erase, OnlyAWindowThatAnswersZeroOrErasesItselfLosesItsPictureBeforeThePaint) {
  const EraseCase cases[] = {
      {"default processing erases and answers 1", EraseAnswer::DefaultProcessing, true},
      {"1 without erasing", EraseAnswer::OneWithoutErasing, false},
      {"0 leaves the erasing to the window system", EraseAnswer::Zero, true},
  };
  for (const EraseCase &erase : cases) {
    SCOPED_TRACE(erase.name);
    EraseDialog dialog(erase.answer);
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.host()));
    const COLORREF background = testseam::WindowPixel(dialog, 300, 300);
    // If the background were red as well, the two outcomes could not be told apart.
    ASSERT_NE(background, kRed);

    dialog.paintColour = kRed;
    dialog.Invalidate(TRUE);
    // UpdateWindow paints at once instead of waiting for the message loop, so the pixel can be
    // read on the next line.
    dialog.UpdateWindow();
    EXPECT_EQ(testseam::WindowPixel(dialog, 300, 300), kRed);

    dialog.paintColour.reset();
    // Showing the window and the red paint may have asked already, so only the increase is
    // compared.
    const int requestsBefore = dialog.eraseRequests;
    dialog.Invalidate(TRUE);
    dialog.UpdateWindow();
    EXPECT_EQ(dialog.eraseRequests, requestsBefore + 1);
    EXPECT_EQ(testseam::WindowPixel(dialog, 300, 300), erase.erased ? background : kRed);
    dialog.DestroyWindow();
  }
}

// The dialog answers 0 because that answer would have the window erased if the question came. The
// red that stays and the unchanged count both show that it did not.
TEST(Erase, AnInvalidationWithoutErasingAsksNothing) {
  EraseDialog dialog(EraseAnswer::Zero);
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.host()));
  dialog.paintColour = kRed;
  dialog.Invalidate(TRUE);
  dialog.UpdateWindow();
  dialog.paintColour.reset();
  const int requestsBefore = dialog.eraseRequests;
  dialog.Invalidate(FALSE);
  dialog.UpdateWindow();
  EXPECT_EQ(dialog.eraseRequests, requestsBefore);
  EXPECT_EQ(testseam::WindowPixel(dialog, 300, 300), kRed);
  dialog.DestroyWindow();
}

} // namespace

namespace {

TEST(Erase, DefaultIconEraseFillsTheGivenDcWithTheWindowBackground) {
  Dialog dialog(testtemplates::MainShaped(), nullptr);
  ASSERT_TRUE(dialog.Create());
  DeviceContext dc;
  dc.CreateCompatibleDC(nullptr);
  Bitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 4, 4);
  dc.SelectObject(&bitmap);
  // Red first, so that the background found afterwards can only come from the erasing.
  dc.FillSolidRect(0, 0, 4, 4, kRed);
  // The message carries a pointer to the device context in its WPARAM, so dc must live until
  // SendMessage returns. The answer 1 says that the erasing is done.
  EXPECT_EQ(dialog.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0), 1);
  const QColor background = dialog.host()->palette().color(QPalette::Window);
  EXPECT_EQ(bitmap.PixelAt(3, 3), RGB(background.red(), background.green(), background.blue()));
  // The context goes first: the bitmap is still selected into it, and GDI does not delete a bitmap
  // while a context holds it.
  dc.DeleteDC();
  bitmap.DeleteObject();
  dialog.DestroyWindow();
}

} // namespace
