// The desktop's icons, rendered from one drawing at every size a desktop asks for, show the
// window's icon 128: at 32 pixels its very pixels, at 64, 128 and 256 those pixels enlarged, and
// at every size the glyph 字 lit in exactly the display cells where the 32-pixel icon lights it.

#include "window/resources/MainIcon32.xpm"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The 32-pixel icon's display: 12 × 12 cells of 2 × 2 pixels from (4, 4).
constexpr int kCells = 12;
constexpr int kFirstCellPixel = 4;
constexpr int kCellPixels = 2;
constexpr QRgb kLit = 0xff00ffff;

QImage Opaque(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage DesktopIcon(int size) {
  const std::string path = std::string(FONTREL_ICON_DIR) + "/" + std::to_string(size) + "x" +
                           std::to_string(size) + "/apps/fontrel.png";
  return QImage(QString::fromStdString(path));
}

// Whether the 32-pixel icon lights the cell in column `column`, row `row` of its display.
bool LitInIcon32(int column, int row) {
  const QImage icon(kMainIcon32);
  const int x = kFirstCellPixel + column * kCellPixels;
  const int y = kFirstCellPixel + row * kCellPixels;
  return Opaque(icon).pixel(x, y) == kLit;
}

// The first pixel that lies wholly inside the cell whose edge is at `cellStart` icon-32 pixels,
// at `scale` desktop pixels per icon-32 pixel.
int PixelInsideCell(int cellStart, double scale) {
  return static_cast<int>(std::ceil(cellStart * scale));
}

TEST(IconFilesTest, EverySizeIsRenderedAtThatSize) {
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = DesktopIcon(size);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
}

TEST(IconFilesTest, WholeMultiplesOf32ShowIcon128PixelForPixel) {
  const QImage icon32 = Opaque(QImage(kMainIcon32));
  ASSERT_EQ(icon32.size(), QSize(32, 32));
  for (const int size : {32, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage enlarged =
        icon32.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(Opaque(DesktopIcon(size)), enlarged);
  }
}

TEST(IconFilesTest, EverySizeLightsTheCellsOfIcon128) {
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = Opaque(DesktopIcon(size));
    ASSERT_FALSE(icon.isNull());
    const double scale = size / 32.0;
    for (int row = 0; row < kCells; ++row) {
      for (int column = 0; column < kCells; ++column) {
        const int x = PixelInsideCell(kFirstCellPixel + column * kCellPixels, scale);
        const int y = PixelInsideCell(kFirstCellPixel + row * kCellPixels, scale);
        EXPECT_EQ(icon.pixel(x, y) == kLit, LitInIcon32(column, row))
            << "cell " << column << "," << row << " at pixel " << x << "," << y;
      }
    }
  }
}

} // namespace
