// Painting through the back buffer: no erasing, one bitmap whatever the resizing, the icon while
// minimised, and a grid cut by a small client area.

#include "AppTestSupport.h"
#include "PreviewCheck.h"

#include "window/KorvaneDlg/IconPosition.h"
#include "window/resources/ResourceIds.h"

#include <vector>

namespace {

// The main dialog with a log of the messages its window procedure answered.
class RecordingDlg : public KorvaneDlg {
public:
  // Keeps the answer KorvaneDlg gave beside the message, so that a test can tell a refused request
  // from a handled one. lParam is not kept.
  struct Entry {
    UINT message;
    WPARAM wParam;
    LRESULT result;
  };
  // An entry is added after the base call returns, so a message sent while another is being
  // handled stands before the outer one: an erase request raised inside WM_PAINT precedes that
  // WM_PAINT.
  std::vector<Entry> log;
  // The window's pixel (5, 5) as each paint began.
  std::vector<COLORREF> windowAtPaint;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) {
      // Sampled before the base call, because the paint itself replaces the pixel with the new
      // picture.
      windowAtPaint.push_back(testseam::WindowPixel(*this, 5, 5));
    }
    const LRESULT result = KorvaneDlg::WindowProc(message, wParam, lParam);
    log.push_back({message, wParam, result});
    return result;
  }
  // Tells only that the message came at least once since the log was last cleared; an empty log
  // gives false.
  bool Logged(UINT message) const {
    for (const Entry &entry : log) {
      if (entry.message == message) {
        return true;
      }
    }
    return false;
  }
};

// Bit 15 is the leftmost column, so 0x8000 inks column 0 of the first row and 0x0010, bit 4, inks
// column 15 - 4 = 11 of the last. The braces zero the ten rows between.
GlyphRows CornerGlyph() {
  GlyphRows rows{};
  rows[0] = 0x8000;
  rows[11] = 0x0010;
  return rows;
}

// The BDF text of the same glyph as CornerGlyph, and the two must change together. One row before
// the loop, ten blank ones from it and one after make the 12 that the BBX height announces. The
// glyph's code, 2121, is what the test types into the display field.
std::string CornerFont() {
  std::string font = "STARTFONT 2.1\nSTARTCHAR 2121\nBBX 12 12 0 -2\nBITMAP\n8000\n";
  for (int row = 1; row < 11; ++row) {
    font += "0000\n";
  }
  return font + "0010\nENDCHAR\nENDFONT\n";
}

// The answer has to be waiting before the click, since the button asks for its file while the
// click is handled.
void LoadFont(KorvaneDlg &dialog, const std::filesystem::path &path) {
  testseam::AnswerFileDialog(path.string());
  testseam::ClickButton(dialog, kOpenBdfFileButtonId);
}

// MoveWindow takes the outer size: the frame comes on top of the client size.
void ResizeClient(Window &window, int width, int height) {
  // Outer minus client size is the frame, which is added to the wanted client size. With an outer
  // width of 410 around a client of 400, asking for 120 moves the window to a width of 130. The
  // top left corner stays where it is.
  RECT outer;
  window.GetWindowRect(&outer);
  RECT client;
  window.GetClientRect(&client);
  window.MoveWindow(outer.left, outer.top, width + outer.Width() - client.Width(),
                    height + outer.Height() - client.Height());
}

using PaintTest = AppTest;

// The first UpdateWindow puts a finished grey picture on the window. The logs are then emptied, so
// that what they hold afterwards comes from the typed text and its repaint alone.
TEST_F(PaintTest, DisplayChangeRepaintsWithoutErasingFirst) {
  RecordingDlg recorded;
  RunMainDialog(recorded, [&](KorvaneDlg &running) {
    running.UpdateWindow();
    ASSERT_EQ(testseam::WindowPixel(running, 5, 5), kGrey);
    recorded.log.clear();
    recorded.windowAtPaint.clear();
    testseam::TypeText(running, kDisplayFieldId, "41");
    running.UpdateWindow();
    // Asked to erase, the dialog answered "erased" and the window still held the last picture
    // when the paint began: no flash of the window's own background.
    ASSERT_TRUE(recorded.Logged(WM_ERASEBKGND));
    // Each erase request must have been answered with 1. The assertion above is needed because
    // this loop would pass on a log without any such request.
    for (const RecordingDlg::Entry &entry : recorded.log) {
      if (entry.message == WM_ERASEBKGND) {
        EXPECT_EQ(entry.result, 1);
      }
    }
    // front() needs an element, so a repaint that never came must stop the test here.
    ASSERT_FALSE(recorded.windowAtPaint.empty());
    EXPECT_EQ(recorded.windowAtPaint.front(), kGrey);
    running.EndDialog(IDOK);
  });
}

// The filter keeps erase requests from the base processing and passes every other message on.
TEST_F(PaintTest, EraseFilterAnswersEraseItselfAndPassesTheRestOn) {
  // A memory DC with a small bitmap stands in for the paint DC. Its fill colour is a marker: the
  // pixel keeps it only if nobody erases.
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    DeviceContext dc;
    dc.CreateCompatibleDC(nullptr);
    Bitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 8, 8);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 8, 8, RGB(1, 2, 3));
    // Both erase messages carry their DC in wParam, here as a pointer to the DeviceContext object.
    const WPARAM target = reinterpret_cast<WPARAM>(&dc);

    EXPECT_EQ(running.DefWindowProc(WM_ERASEBKGND, target, 0), 1);
    EXPECT_EQ(bitmap.PixelAt(4, 4), RGB(1, 2, 3)) << "nothing erased";

    // The same DC and the same answer of 1 as above, so only the changed pixel shows that this
    // message reached the base processing.
    EXPECT_EQ(running.DefWindowProc(WM_ICONERASEBKGND, target, 0), 1);
    EXPECT_NE(bitmap.PixelAt(4, 4), RGB(1, 2, 3)) << "the base erased the DC it was given";
    running.EndDialog(IDOK);
  });
}

// The counts are taken with the dialog already open, so they include its back buffer. Outer widths
// run through 300-396 and heights through 200-260, and because 97 and 61 share no factor no pair
// of sizes comes twice in the 1000 steps.
TEST_F(PaintTest, ManyResizesLeaveOneClientSizedBitmapAndNoDcHeld) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    const int bitmaps = LiveBitmapCount();
    const int dcs = LiveDeviceContextCount();
    RECT window;
    running.GetWindowRect(&window);
    for (int step = 0; step < 1000; ++step) {
      running.MoveWindow(window.left, window.top, 300 + step % 97, 200 + step % 61);
    }
    EXPECT_EQ(LiveBitmapCount(), bitmaps);
    EXPECT_EQ(LiveDeviceContextCount(), dcs);
    RECT client;
    running.GetClientRect(&client);
    EXPECT_EQ(BitmapWidth(running.BackBuffer()), client.Width());
    EXPECT_EQ(BitmapHeight(running.BackBuffer()), client.Height());
    running.EndDialog(IDOK);
  });
  // The dialog object is still in scope here: the bitmap has to go with the end of the run, not
  // with the destructor.
  EXPECT_EQ(LiveBitmapCount(), 0);
  EXPECT_EQ(LiveDeviceContextCount(), 0);
}

// The first paint is made at the old size, so a buffer or window area left at that size would show
// at the new edges. right and bottom lie one past the last pixel, hence the - 1.
TEST_F(PaintTest, EnlargedWindowIsGreyToItsNewEdges) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    running.UpdateWindow();
    RECT window;
    running.GetWindowRect(&window);
    running.MoveWindow(window.left, window.top, 800, 600);
    running.UpdateWindow();
    RECT client;
    running.GetClientRect(&client);
    for (const auto &[x, y] : {std::pair{client.right - 1, client.bottom - 1},
                               {client.right - 1, 10},
                               {10, client.bottom - 1}}) {
      EXPECT_EQ(running.BackBuffer().PixelAt(x, y), kGrey) << x << ", " << y;
      EXPECT_EQ(testseam::WindowPixel(running, x, y), kGrey) << x << ", " << y;
    }
    running.EndDialog(IDOK);
  });
}

// The grid covers x 50-169 and y 200-359, so the window is enlarged first to make room for all of
// it and for the row beneath.
TEST_F(PaintTest, CornerGlyphGivesTwoBlackCells) {
  TempFolder folder;
  WriteFileText(folder / "corner.bdf", CornerFont());
  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    RECT window;
    running.GetWindowRect(&window);
    running.MoveWindow(window.left, window.top, 400, 400);
    LoadFont(running, folder / "corner.bdf");
    testseam::TypeText(running, kDisplayFieldId, "2121");
    running.UpdateWindow();
    EXPECT_TRUE(GridShows(running.BackBuffer(), CornerGlyph()));
    // First pixel of cell (0, 0), then the last pixel of cell (11, 11), which spans x 160-169 and
    // y 310-319.
    EXPECT_EQ(running.BackBuffer().PixelAt(50, 200), kBlack);
    EXPECT_EQ(running.BackBuffer().PixelAt(169, 319), kBlack);
    // One pixel to the right of the grid, then one below its 16 rows: both keep the fill.
    EXPECT_EQ(running.BackBuffer().PixelAt(170, 319), kGrey);
    EXPECT_EQ(running.BackBuffer().PixelAt(169, 360), kGrey);
    running.EndDialog(IDOK);
  });
}

// Codes without a glyph draw the text only; the grid area keeps the grey fill.
TEST_F(PaintTest, TextOnlyWhenTheStoreHasNoSuchCode) {
  // The loaded font holds code 2121 alone, so none of these codes finds a glyph. 2422 still gets
  // its SJIS form, 82a0, since the text does not depend on the store, and -1 is printed as its 32
  // bits.
  TempFolder folder;
  WriteFileText(folder / "corner.bdf", CornerFont());
  const struct {
    const char *field;
    const char *text;
  } cases[] = {{"", "JIS:0, SJIS:0"},
               {"41", "JIS:41, SJIS:41"},
               {"2422", "JIS:2422, SJIS:82a0"},
               {"-1", "JIS:ffffffff, SJIS:ffffffff"}};
  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    LoadFont(running, folder / "corner.bdf");
    for (const auto &paintCase : cases) {
      SCOPED_TRACE(paintCase.text);
      // Replaces the whole field, where TypeText would add to what the previous case left.
      running.SetDlgItemText(kDisplayFieldId, paintCase.field);
      running.UpdateWindow();
      EXPECT_TRUE(TextBandShows(running.BackBuffer(), paintCase.text));
      EXPECT_TRUE(GridAreaIsGrey(running.BackBuffer()));
    }
    running.EndDialog(IDOK);
  });
}

// A client of 120 x 250 leaves x 50-119 and y 200-249 of the grid: 7 of its 12 columns and 5 of
// its 16 rows. The checks stop at the bitmap's edge, so the exact sizes are asserted first;
// otherwise they could cover another part.
TEST_F(PaintTest, SmallClientCutsTheGridAtItsEdges) {
  const std::string font = TestFontPath("shnmk12.bdf");
  KorvaneDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    LoadFont(running, font);
    testseam::TypeText(running, kDisplayFieldId, "3021");
    ResizeClient(running, 120, 250);
    RECT client;
    running.GetClientRect(&client);
    ASSERT_EQ(client.Width(), 120);
    ASSERT_EQ(client.Height(), 250);
    running.UpdateWindow();
    ASSERT_EQ(BitmapWidth(running.BackBuffer()), 120);
    ASSERT_EQ(BitmapHeight(running.BackBuffer()), 250);
    EXPECT_TRUE(GridShows(running.BackBuffer(), BdfGlyphRows(font, "3021")));
    EXPECT_TRUE(TextBandShows(running.BackBuffer(), "JIS:3021, SJIS:889f"));
    running.EndDialog(IDOK);
  });
}

TEST_F(PaintTest, MinimisedWindowDrawsItsIconAndKeepsOneBitmap) {
  RecordingDlg dialog;
  RunMainDialog(dialog, [&](KorvaneDlg &running) {
    const int bitmaps = LiveBitmapCount();
    running.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(running.IsIconic());
    // Drops what opening and minimising logged, so the icon erase request found below belongs to
    // the paint sent next.
    dialog.log.clear();
    running.SendMessage(WM_PAINT);
    ASSERT_TRUE(dialog.Logged(WM_ICONERASEBKGND));
    for (const RecordingDlg::Entry &entry : dialog.log) {
      if (entry.message == WM_ICONERASEBKGND) {
        EXPECT_NE(entry.wParam, 0u) << "the paint DC goes with the request";
      }
    }
    running.ShowWindow(SW_RESTORE);
    EXPECT_EQ(LiveBitmapCount(), bitmaps);
    RECT client;
    running.GetClientRect(&client);
    EXPECT_EQ(BitmapWidth(running.BackBuffer()), client.Width());
    running.EndDialog(IDOK);
  });
}

// The expected values follow (size - 32 + 1) / 2 in integer division: 100 gives 69 / 2 = 34, and 0
// gives -31 / 2 = -15. Sizes 0 and 30 tell truncation from rounding down, which would give -16 and
// -1.
TEST(IconPositionTest, CentresTheIconRoundingTowardZero) {
  const struct {
    RECT client;
    int x, y;
  } cases[] = {{{0, 0, 100, 60}, 34, 14}, {{0, 0, 0, 0}, -15, -15}, {{0, 0, 32, 32}, 0, 0},
               {{0, 0, 33, 34}, 1, 1},    {{0, 0, 1, 2}, -15, -14}, {{0, 0, 31, 30}, 0, 0}};
  for (const auto &positionCase : cases) {
    const IconPosition position = CentredIconPosition(positionCase.client, 32, 32);
    EXPECT_EQ(position.x, positionCase.x) << positionCase.client.right;
    EXPECT_EQ(position.y, positionCase.y) << positionCase.client.bottom;
  }
}

} // namespace
