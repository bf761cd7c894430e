// The desktop's icon files are icon 128 itself: the PNGs installed for the menu entry show the
// same pixels as the XPM images the window uses.

#include "resources/MainIcon16.xpm"
#include "resources/MainIcon32.xpm"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

QImage Opaque(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST(IconFilesTest, InstalledPngsMatchIcon128) {
  const std::string resources = std::string(FONTREL_TEST_DATA_DIR) + "/../../src/resources/";
  const struct {
    const char *png;
    const char *const *xpm;
    int size;
  } icons[] = {{"fontrel-32.png", kMainIcon32, 32}, {"fontrel-16.png", kMainIcon16, 16}};
  for (const auto &icon : icons) {
    SCOPED_TRACE(icon.png);
    const QImage png(QString::fromStdString(resources + icon.png));
    const QImage xpm(icon.xpm);
    ASSERT_EQ(png.size(), QSize(icon.size, icon.size));
    ASSERT_EQ(xpm.size(), QSize(icon.size, icon.size));
    EXPECT_EQ(Opaque(png), Opaque(xpm));
  }
}

} // namespace
