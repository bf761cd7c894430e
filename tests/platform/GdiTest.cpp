// Bitmaps and device contexts: the screen's byte layout, fills, text, copies, icons, and the
// live counts that show a leak.

#include "TestTemplates.h"

#include "platform/Gdi.h"
#include "platform/TestSeam.h"
#include "platform/WindowHost.h"
#include "platform/testing/TestInput.h"

#include <QTest>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks bitmaps and device contexts by drawing into memory and reading single pixels or raw bytes
// back. MemoryBitmap supplies a DC with a bitmap selected for most of the drawing tests, while two
// Dialog subclasses bring in real windows, one to rebuild a back buffer and one to paint. Tests
// for leaks compare the live counts with values taken at their start, so objects held elsewhere
// don't matter. One order runs through the code: a bitmap can be deleted only when no DC has it
// selected.
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A memory DC with a bitmap of the given size selected, made as a window would make it.
struct MemoryBitmap {
  MemoryBitmap(int width, int height) {
    // Needed only while the constructor runs, as the model for the DC and the bitmap format.
    DeviceContext screen;
    screen.CreateCompatibleDC(nullptr);
    dc.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, width, height);
    dc.SelectObject(&bitmap);
  }
  ~MemoryBitmap() {
    // The DC goes first, because DeleteObject refuses a bitmap that is still selected.
    dc.DeleteDC();
    bitmap.DeleteObject();
  }
  DeviceContext dc;
  Bitmap bitmap;
};

TEST(Bitmap, CompatibleBitmapsHaveFourBytesAPixelBlueGreenRed) {
  MemoryBitmap memory(3, 2);
  BITMAP description;
  ASSERT_EQ(memory.bitmap.GetBitmap(&description), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(description.bmWidth, 3);
  EXPECT_EQ(description.bmHeight, 2);
  // 3 pixels of 4 bytes make a row of 12 bytes, so the two rows below need 24.
  EXPECT_EQ(description.bmWidthBytes, 12);
  EXPECT_EQ(description.bmBitsPixel, 32);
  // The description carries no pointer to the pixels; they are read through GetBitmapBits.
  EXPECT_EQ(description.bmBits, nullptr);

  memory.dc.FillSolidRect(0, 0, 3, 2, RGB(0x40, 0x80, 0xFF));
  std::vector<uint8_t> bits(24);
  ASSERT_EQ(memory.bitmap.GetBitmapBits(24, bits.data()), 24u);
  // The fill's blue part, 0xFF, comes first in memory, then green 0x80 and red 0x40.
  EXPECT_EQ(bits[0], 0xFF);
  EXPECT_EQ(bits[1], 0x80);
  EXPECT_EQ(bits[2], 0x40);
  EXPECT_EQ(memory.bitmap.PixelAt(2, 1), RGB(0x40, 0x80, 0xFF));
}

TEST(Bitmap, TwentyFourBitRowsArePaddedToAnEvenByteCount) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create24BitBitmap(3, 2));
  BITMAP description;
  bitmap.GetBitmap(&description);
  // 3 pixels of 3 bytes are 9, rounded up to the even count 10.
  EXPECT_EQ(description.bmWidthBytes, 10);
  EXPECT_EQ(description.bmBitsPixel, 24);

  std::vector<uint8_t> bits(20, 0);
  // Row 1 starts at the padded row length, byte 10, and not at byte 9 where the pixels of row 0
  // end.
  bits[10] = 0x11; // pixel (0, 1): blue
  bits[11] = 0x22;
  bits[12] = 0x33;
  ASSERT_EQ(bitmap.SetBitmapBits(20, bits.data()), 20u);
  EXPECT_EQ(bitmap.PixelAt(0, 1), RGB(0x33, 0x22, 0x11));
  EXPECT_EQ(bitmap.PixelAt(2, 0), kBlack);
  // Filled with a different value, so a byte that GetBitmapBits leaves alone shows up. The
  // comparison covers the padding bytes 9 and 19 too.
  std::vector<uint8_t> back(20, 0xEE);
  ASSERT_EQ(bitmap.GetBitmapBits(20, back.data()), 20u);
  EXPECT_EQ(back, bits);
}

TEST(Bitmap, BitsCopyOnlyAsFarAsTheCountReaches) {
  MemoryBitmap memory(2, 2);
  std::vector<uint8_t> bits(16, 0xAB);
  // Five bytes are one whole pixel and the first byte of the next.
  EXPECT_EQ(memory.bitmap.SetBitmapBits(5, bits.data()), 5u);
  EXPECT_EQ(memory.bitmap.PixelAt(0, 0), RGB(0xAB, 0xAB, 0xAB));
  EXPECT_EQ(memory.bitmap.PixelAt(1, 0), RGB(0, 0, 0xAB)); // only its blue byte was given
  EXPECT_EQ(memory.bitmap.PixelAt(0, 1), kBlack);
  // The count is cut to the bitmap's 2 x 2 x 4 = 16 bytes, which is also all that the source
  // vector holds.
  EXPECT_EQ(memory.bitmap.SetBitmapBits(100, bits.data()), 16u);
}

TEST(Bitmap, ASelectedBitmapCannotBeDeletedUntilItsDcIsGone) {
  const int liveBefore = LiveBitmapCount();
  DeviceContext dc;
  dc.CreateCompatibleDC(nullptr);
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 4, 4));
  // Null here means that no bitmap had been selected into this DC before.
  EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
  // The refused deletion leaves the bitmap alive, so the count stays one up and the same call
  // succeeds once the DC is gone.
  EXPECT_FALSE(bitmap.DeleteObject());
  EXPECT_EQ(LiveBitmapCount(), liveBefore + 1);
  dc.DeleteDC();
  EXPECT_TRUE(bitmap.DeleteObject());
  EXPECT_EQ(LiveBitmapCount(), liveBefore);
}

TEST(DeviceContext, FillSolidRectKeepsItsColourAsTheBackgroundOfText) {
  MemoryBitmap memory(200, 40);
  memory.dc.FillSolidRect(0, 0, 200, 40, kWhite);
  // Grey becomes the background colour though this fill covers only the corner. The text starts at
  // x = 20, on white, so grey around its letters can come only from the text's own background.
  memory.dc.FillSolidRect(0, 0, 10, 10, kGrey);
  EXPECT_EQ(memory.dc.GetBkColor(), kGrey);
  ASSERT_TRUE(memory.dc.TextOut(20, 5, "JIS:3021"));

  int black = 0;
  bool onlyBlackOrGrey = true;
  // Samples 13 rows and 40 columns from the text's origin. Finding only the two pure colours there
  // means that the letters are drawn without smoothed edges.
  for (int y = 5; y < 5 + 13; ++y) {
    for (int x = 20; x < 60; ++x) {
      const COLORREF pixel = memory.bitmap.PixelAt(x, y);
      black += pixel == kBlack;
      onlyBlackOrGrey = onlyBlackOrGrey && (pixel == kBlack || pixel == kGrey);
    }
  }
  // Without this count, a plain grey box with no letters in it would pass the colour check.
  EXPECT_GT(black, 20);
  EXPECT_TRUE(onlyBlackOrGrey);
  EXPECT_EQ(memory.bitmap.PixelAt(19, 5), kWhite);  // left of the text
  EXPECT_EQ(memory.bitmap.PixelAt(20, 4), kWhite);  // above it
  EXPECT_EQ(memory.bitmap.PixelAt(199, 5), kWhite); // far right of it
}

TEST(DeviceContext, BitBltCopiesABlockBetweenMemoryDcs) {
  MemoryBitmap from(10, 10);
  MemoryBitmap to(10, 10);
  from.dc.FillSolidRect(0, 0, 10, 10, kWhite);
  from.dc.FillSolidRect(2, 3, 1, 1, RGB(1, 2, 3));
  // Source (1, 2) lands on (5, 5), so the marked pixel (2, 3) lands on (5 + 1, 5 + 1) = (6, 6).
  // The pixel at (4, 4) lies just outside the block and keeps its black.
  ASSERT_TRUE(to.dc.BitBlt(5, 5, 4, 4, &from.dc, 1, 2, SRCCOPY));
  EXPECT_EQ(to.bitmap.PixelAt(6, 6), RGB(1, 2, 3));
  EXPECT_EQ(to.bitmap.PixelAt(5, 5), kWhite);
  EXPECT_EQ(to.bitmap.PixelAt(4, 4), kBlack);
  EXPECT_FALSE(to.dc.BitBlt(0, 0, 1, 1, &from.dc, 0, 0, 0x00EE0086)); // only SRCCOPY
}

// 32 x 32, red at (0, 0), the rest transparent.
const char *const kCornerIcon32[] = {
    "32 32 2 1",
    ". c None",
    "r c #FF0000",
    "r...............................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

TEST(DeviceContext, DrawIconDrawsTheIconAtTheSystemIconSize) {
  const Icon icon(128, {kCornerIcon32});
  MemoryBitmap memory(100, 60);
  memory.dc.FillSolidRect(0, 0, 100, 60, kGrey);
  ASSERT_TRUE(memory.dc.DrawIcon(34, 14, &icon));
  EXPECT_EQ(memory.bitmap.PixelAt(34, 14), RGB(255, 0, 0));
  // This pixel is inside the icon but transparent, while (33, 14) is outside it. Both staying grey
  // shows that the single red pixel was not enlarged.
  EXPECT_EQ(memory.bitmap.PixelAt(35, 14), kGrey);
  EXPECT_EQ(memory.bitmap.PixelAt(33, 14), kGrey);
}

// Rebuilds a client-sized back buffer on every size change, as the main dialog does.
class BackBufferDialog : public Dialog {
public:
  BackBufferDialog() : Dialog(testtemplates::MainShaped(), nullptr) {}
  void OnSize(UINT type, int cx, int cy) override {
    Dialog::OnSize(type, cx, cy);
    DeviceContext *windowDc = GetDC();
    // Size messages keep coming, but one memory DC serves them all; only its bitmap is replaced.
    if (!memoryDc.Exists()) {
      memoryDc.CreateCompatibleDC(windowDc);
    }
    RECT client;
    GetClientRect(&client);
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->CreateCompatibleBitmap(windowDc, client.Width(), client.Height());
    // The new bitmap must be selected before the old one is deleted, since a selected bitmap
    // cannot be deleted and would be left behind at every size change. On the first call there is
    // no old one.
    memoryDc.SelectObject(bitmap.get());
    if (backBuffer) {
      backBuffer->DeleteObject();
    }
    // Moving the pointer leaves the Bitmap object at its address, so the selection made above
    // stays valid.
    backBuffer = std::move(bitmap);
    // Each GetDC counts as a live DC until it is released; without this the count would grow with
    // every size message.
    ReleaseDC(windowDc);
  }
  // Deletes the DC before the bitmap it has selected. Relies on at least one size message having
  // created backBuffer, which is null until then.
  void OnDestroy() override {
    memoryDc.DeleteDC();
    backBuffer->DeleteObject();
  }
  DeviceContext memoryDc;
  std::unique_ptr<Bitmap> backBuffer;
};

TEST(DeviceContext, AThousandSizeChangesLeaveOneBitmapAndNoDcHeld) {
  const int bitmapsBefore = LiveBitmapCount();
  const int dcsBefore = LiveDeviceContextCount();
  BackBufferDialog dialog;
  ASSERT_TRUE(dialog.Create());
  for (int change = 0; change < 1000; ++change) {
    // Widths run from 300 to 349 and heights from 200 to 229. The width differs from the one
    // before at every step, so no call repeats the previous size.
    dialog.MoveWindow(10, 10, 300 + change % 50, 200 + change % 30);
  }
  // The one extra bitmap is the current back buffer; the replaced ones must all be gone.
  EXPECT_EQ(LiveBitmapCount(), bitmapsBefore + 1);
  EXPECT_EQ(LiveDeviceContextCount(), dcsBefore + 1); // the memory DC only
  BITMAP description;
  dialog.backBuffer->GetBitmap(&description);
  RECT client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(description.bmWidth, client.Width());
  EXPECT_EQ(description.bmHeight, client.Height());
  dialog.DestroyWindow();
  EXPECT_EQ(LiveBitmapCount(), bitmapsBefore);
  EXPECT_EQ(LiveDeviceContextCount(), dcsBefore);
}

TEST(DeviceContext, WindowDcsCountUntilReleased) {
  Dialog dialog(testtemplates::MainShaped(), nullptr);
  ASSERT_TRUE(dialog.Create());
  // Taken after Create, so that only the DC fetched below can change the count.
  const int before = LiveDeviceContextCount();
  DeviceContext *dc = dialog.GetDC();
  EXPECT_EQ(LiveDeviceContextCount(), before + 1);
  dialog.ReleaseDC(dc);
  EXPECT_EQ(LiveDeviceContextCount(), before);
  dialog.DestroyWindow();
}

// Paints a memory picture to the window with one block copy.
class BlitDialog : public Dialog {
public:
  BlitDialog() : Dialog(testtemplates::MainShaped(), nullptr) {}
  void OnPaint() override {
    PaintDC dc(this);
    dc.BitBlt(0, 0, 561, 325, &picture.dc, 0, 0, SRCCOPY);
  }
  // Owned by the dialog and ready before its window exists, so the test can draw the picture first
  // and the first paint already has it.
  MemoryBitmap picture{561, 325};
};

TEST(DeviceContext, BitBltToThePaintDcShowsThePictureInTheWindow) {
  BlitDialog dialog;
  dialog.picture.dc.FillSolidRect(0, 0, 561, 325, kGrey);
  // Marks the last pixel of the picture; finding it at the same place in the window shows that the
  // copy reaches the far corner without shift or scaling.
  dialog.picture.dc.FillSolidRect(560, 324, 1, 1, RGB(0, 0, 255));
  ASSERT_TRUE(dialog.Create());
  // The window must be on screen before it is repainted and its pixels are read.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.host()));
  dialog.UpdateWindow();
  EXPECT_EQ(testseam::WindowPixel(dialog, 300, 300), kGrey);
  EXPECT_EQ(testseam::WindowPixel(dialog, 560, 324), RGB(0, 0, 255));
  dialog.DestroyWindow();
}

TEST(SystemMetrics, IconsAre32By32) {
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

} // namespace
