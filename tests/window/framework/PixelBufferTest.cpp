// Direct pixel access on 32- and 24-bit bitmaps: blue, green, red at the pixel's address, the
// rest of the bitmap untouched.

#include "window/framework/PixelBuffer.h"
#include "platform/Gdi.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs one set of tests over a 32-bit and a 24-bit bitmap, each selected into a memory DC and
// filled with a known byte. A test goes through PixelBufferBegin, PixelBufferSetPixel and
// PixelBufferEnd in that order, then reads the bitmap's own bytes and compares them with a
// snapshot or with computed values. The description filled by the begin call is what the other two
// calls work from. A last test, outside the fixture, runs the same cycle on a DC with no bitmap
// selected.
constexpr int kWidth = 5; // odd, so 24-bit rows carry a padding byte
constexpr int kHeight = 3;
// Differs from every colour byte written below, so a stray write cannot pass for filler.
constexpr uint8_t kFiller = 0x5A;

struct Format {
  const char *name;
  int bitsPerPixel;
  // Distance from one row to the next, padding included: 20 for 32 bits, 16 for 24 bits.
  int widthBytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Format.
void PrintTo(const Format &format, std::ostream *out) { *out << format.name; }

class PixelBuffer : public ::testing::TestWithParam<Format> {
protected:
  void SetUp() override {
    dc.CreateCompatibleDC(nullptr);
    if (GetParam().bitsPerPixel == 32) {
      ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
    } else {
      ASSERT_TRUE(bitmap.Create24BitBitmap(kWidth, kHeight));
    }
    dc.SelectObject(&bitmap);
    // Covers padding and fourth bytes too, so changes there are also noticed.
    const std::vector<uint8_t> filler(Size(), kFiller);
    bitmap.SetBitmapBits(Size(), filler.data());
  }
  void TearDown() override {
    // The DC goes first, so the bitmap is no longer selected when it is deleted.
    dc.DeleteDC();
    bitmap.DeleteObject();
  }
  DWORD Size() const { return static_cast<DWORD>(GetParam().widthBytes * kHeight); }
  // Reads the bitmap, not the buffer, so pixels set through the buffer are looked for only after
  // PixelBufferEnd.
  std::vector<uint8_t> Bits() const {
    std::vector<uint8_t> bits(Size());
    bitmap.GetBitmapBits(Size(), bits.data());
    return bits;
  }
  // The bytes after writing colour at (x, y) through a whole begin, set, end cycle.
  std::vector<uint8_t> BitsAfterSetting(int32_t x, int32_t y, COLORREF colour) {
    BITMAP description;
    void *buffer = PixelBufferBegin(&dc, &description);
    PixelBufferSetPixel(&description, x, y, colour);
    PixelBufferEnd(buffer, &dc, &description);
    return Bits();
  }
  // For (2, 1) this is 20 + 8 = 28 on 32 bits and 16 + 6 = 22 on 24 bits.
  size_t Offset(int x, int y) const {
    return static_cast<size_t>(y * GetParam().widthBytes + x * GetParam().bitsPerPixel / 8);
  }

  DeviceContext dc;
  Bitmap bitmap;
};

TEST_P(PixelBuffer, BeginDescribesTheSelectedBitmapAndCopiesItsBits) {
  BITMAP description;
  void *buffer = PixelBufferBegin(&dc, &description);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(description.bmBits, buffer);
  EXPECT_EQ(description.bmWidth, kWidth);
  EXPECT_EQ(description.bmHeight, kHeight);
  EXPECT_EQ(description.bmWidthBytes, GetParam().widthBytes);
  EXPECT_EQ(description.bmBitsPixel, GetParam().bitsPerPixel);
  const auto *bytes = static_cast<const uint8_t *>(buffer);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + Size()), Bits());
  PixelBufferEnd(buffer, &dc, &description);
}

TEST_P(PixelBuffer, WritesBlueGreenRedAndLeavesEverythingElse) {
  const std::vector<uint8_t> before = Bits();
  // A COLORREF holds blue in bits 16 to 23 and red in the lowest byte. Three different values
  // expose swapped channels.
  const std::vector<uint8_t> after = BitsAfterSetting(2, 1, 0x00FF8040);
  std::vector<uint8_t> expected = before;
  expected[Offset(2, 1)] = 0xFF;
  expected[Offset(2, 1) + 1] = 0x80;
  expected[Offset(2, 1) + 2] = 0x40;
  EXPECT_EQ(after, expected); // on 32 bits the fourth byte keeps its filler
  EXPECT_EQ(bitmap.PixelAt(2, 1), 0x00FF8040u);
}

TEST_P(PixelBuffer, IgnoresTheTopByteOfTheColour) {
  // Both calls write the same pixel, so their order of evaluation does not matter. A copied top
  // byte would show as 0xAA in the fourth byte on 32 bits.
  EXPECT_EQ(BitsAfterSetting(1, 1, 0xAA000000), BitsAfterSetting(1, 1, 0x00000000));
  EXPECT_EQ(bitmap.PixelAt(1, 1), 0u);
}

TEST_P(PixelBuffer, WritesTheLastPixelAndNothingOutside) {
  std::vector<uint8_t> last = BitsAfterSetting(kWidth - 1, kHeight - 1, 0x00010203);
  EXPECT_EQ(bitmap.PixelAt(kWidth - 1, kHeight - 1), 0x00010203u);

  // One step past each edge. Unchecked, (5, 0) on 32 bits would be byte 20, which belongs to pixel
  // (0, 1).
  const struct { int32_t x, y; } outside[] = {{kWidth, 0}, {0, kHeight}, {-1, 0}, {0, -1}};
  for (const auto &point : outside) {
    SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
    EXPECT_EQ(BitsAfterSetting(point.x, point.y, 0x00FFFFFF), last);
  }
}

TEST_P(PixelBuffer, BeginThenEndChangesNothing) {
  const std::vector<uint8_t> before = Bits();
  BITMAP description;
  void *buffer = PixelBufferBegin(&dc, &description);
  PixelBufferEnd(buffer, &dc, &description);
  EXPECT_EQ(Bits(), before);
}

// The end call puts back the bits copied at the beginning, which overwrites whatever was drawn in
// between.
TEST_P(PixelBuffer, DrawingThroughTheDcBetweenBeginAndEndIsLost) {
  const std::vector<uint8_t> before = Bits();
  BITMAP description;
  void *buffer = PixelBufferBegin(&dc, &description);
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
  dc.TextOut(0, 0, "JIS:0");
  PixelBufferEnd(buffer, &dc, &description);
  EXPECT_EQ(Bits(), before);
}

TEST_P(PixelBuffer, RowsStartEveryWidthBytes) {
  const std::vector<uint8_t> after = BitsAfterSetting(0, 1, 0x00332211);
  const size_t rowStart = static_cast<size_t>(GetParam().widthBytes);
  EXPECT_EQ(after[rowStart], 0x33);
  EXPECT_EQ(after[rowStart + 1], 0x22);
  EXPECT_EQ(after[rowStart + 2], 0x11);
  EXPECT_EQ(bitmap.PixelAt(0, 1), 0x00332211u);
}

// The 24-bit row is 15 bytes rounded up to an even 16. The lambda's names become part of the test
// names, so they must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Bitmaps, PixelBuffer,
                         ::testing::Values(Format{"32bit", 32, kWidth * 4},
                                           Format{"24bit", 24, (kWidth * 3 + 1) / 2 * 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PixelBufferWithoutBitmap, WritesNothingAndEndsQuietly) {
  DeviceContext dc;
  dc.CreateCompatibleDC(nullptr);
  // Left uninitialised on purpose of the check: bmBits must be set to null even when no buffer is
  // returned, because the set call gets this description.
  BITMAP description;
  void *buffer = PixelBufferBegin(&dc, &description);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(description.bmBits, nullptr);
  PixelBufferSetPixel(&description, 0, 0, 0);
  PixelBufferEnd(buffer, &dc, &description);
}

} // namespace
