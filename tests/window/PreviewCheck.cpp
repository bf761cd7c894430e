/*
 * Compares a bitmap pixel by pixel with the picture the dialog should have painted and names the
 * first pixel that differs. The grid is judged by arithmetic, from glyph bits to black or white
 * cells; the text is judged against a second bitmap drawn here with the same fill and TextOut. The
 * loops end at the bitmap's edge, so a small bitmap is checked only as far as it reaches.
 */
#include "PreviewCheck.h"

#include <algorithm>

namespace {

constexpr int kGridX = 50;
constexpr int kGridY = 200;
constexpr int kCell = 10;
constexpr int kTextY = 150;

// The row test comes first because rows has 12 entries while the grid has 16 cell rows. Column 11
// of 0x0010 is shifted by 15 - 11 = 4 and gives 1.
bool Ink(const GlyphRows &rows, int column, int cellRow) {
  return cellRow < 12 && ((rows[cellRow] >> (15 - column)) & 1) != 0;
}

} // namespace

int BitmapWidth(const Bitmap &bitmap) {
  BITMAP description;
  bitmap.GetBitmap(&description);
  return description.bmWidth;
}

int BitmapHeight(const Bitmap &bitmap) {
  BITMAP description;
  bitmap.GetBitmap(&description);
  return description.bmHeight;
}

::testing::AssertionResult GridShows(const Bitmap &bitmap, const GlyphRows &rows) {
  const int width = BitmapWidth(bitmap);
  const int height = BitmapHeight(bitmap);
  for (int y = kGridY; y < std::min(height, kGridY + 16 * kCell); ++y) {
    for (int x = kGridX; x < std::min(width, kGridX + 12 * kCell); ++x) {
      // Whole division maps ten pixels to one cell: x 160-169 gives column 11.
      const int column = (x - kGridX) / kCell;
      const int cellRow = (y - kGridY) / kCell;
      const COLORREF expected = Ink(rows, column, cellRow) ? kBlack : kWhite;
      if (bitmap.PixelAt(x, y) != expected) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") of cell (" << column << ", " << cellRow
               << ") is 0x" << std::hex << bitmap.PixelAt(x, y) << ", expected 0x" << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TextBandShows(const Bitmap &bitmap, const std::string &text) {
  const int width = BitmapWidth(bitmap);
  const int height = BitmapHeight(bitmap);
  DeviceContext dc;
  dc.CreateCompatibleDC(nullptr);
  Bitmap reference;
  // The same size as the checked bitmap, so that long text is cut at the same edge in both.
  reference.CreateCompatibleBitmap(&dc, width, height);
  dc.SelectObject(&reference);
  dc.FillSolidRect(0, 0, width, height, kGrey);
  dc.TextOut(50, kTextY, text);
  bool inked = false;
  for (int y = kTextY; y < std::min(height, kGridY); ++y) {
    for (int x = 0; x < width; ++x) {
      inked = inked || reference.PixelAt(x, y) != kGrey;
      if (bitmap.PixelAt(x, y) != reference.PixelAt(x, y)) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") differs from \"" << text << "\" drawn alone";
      }
    }
  }
  // Text that drew nothing would match a plain grey band, so an empty reference fails.
  if (!inked) {
    return ::testing::AssertionFailure() << "\"" << text << "\" left no ink";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GridAreaIsGrey(const Bitmap &bitmap) {
  const int width = BitmapWidth(bitmap);
  const int height = BitmapHeight(bitmap);
  for (int y = kGridY; y < std::min(height, kGridY + 16 * kCell); ++y) {
    for (int x = kGridX; x < std::min(width, kGridX + 12 * kCell); ++x) {
      if (bitmap.PixelAt(x, y) != kGrey) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") was written";
      }
    }
  }
  return ::testing::AssertionSuccess();
}
