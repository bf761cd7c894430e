#include "font/MultiByteBinary.h"

#include "BdfTestFonts.h"
#include "codes/JisToSjis.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A glyph whose Shift_JIS code is sjis and whose 24 band bytes are seed, seed + 1, ... so that
// every byte of a slot is checked.
GlyphRecord Numbered(int32_t sjis, uint8_t seed) {
  GlyphRecord record;
  record.jisCode = CodeWithSjis(sjis);
  for (int i = 0; i < 12; ++i) {
    record.upperBand[i] = static_cast<uint8_t>(seed + i);
    record.lowerBand[i] = static_cast<uint8_t>(seed + 12 + i);
  }
  return record;
}

std::string BinaryFile(const std::vector<GlyphRecord> &records) {
  const GlyphSet glyphs = SetOf(records);
  return BytesWrittenBy([&](std::FILE *out) { WriteMultiByteBinary(glyphs, out); });
}

std::string SlotOf(const GlyphRecord &record) {
  return std::string(record.upperBand.begin(), record.upperBand.end()) +
         std::string(record.lowerBand.begin(), record.lowerBand.end());
}

// The file with the given slots set and zeros everywhere else.
std::string FileWithSlots(const std::vector<std::pair<std::size_t, GlyphRecord>> &slots) {
  std::string file(kMultiByteFileSize, '\0');
  for (const auto &[offset, record] : slots) {
    file.replace(offset, kMultiByteSlotSize, SlotOf(record));
  }
  return file;
}

TEST(MultiByteBinary, EmptyStoreGivesAllZeroFile) {
  EXPECT_EQ(BinaryFile({}), std::string(kMultiByteFileSize, '\0'));
}

struct PlaceCase {
  int32_t jis;
  long offset; // -1: not in the file
};

const PlaceCase kPlaces[] = {
    {0x2121, 0},      {0x2122, 24},     {0x2221, 2280}, {0x3021, 45288}, {0x5E7E, 188832},
    {0x5F21, 190464}, {0x7426, 254304}, {0x7521, -1},   {0x41, -1},      {0x7E7E, -1},
};

TEST(MultiByteBinary, EachGlyphLandsInItsSlot) {
  for (const PlaceCase &c : kPlaces) {
    const GlyphRecord record = Numbered(JisToSjis(c.jis), 1);
    const std::string expected =
        c.offset < 0 ? FileWithSlots({}) : FileWithSlots({{c.offset, record}});
    EXPECT_EQ(BinaryFile({record}), expected) << std::hex << c.jis;
  }
}

TEST(MultiByteBinary, CursorWalksBothRangesOnce) {
  const GlyphRecord small = Numbered(0x41, 1);
  const GlyphRecord first = Numbered(0x8140, 30);
  const GlyphRecord between = Numbered(0xA040, 60); // no slot between the ranges
  const GlyphRecord second = Numbered(0xE040, 90);
  const GlyphRecord beyond = Numbered(0xEB40, 120);
  EXPECT_EQ(BinaryFile({small, first, between, second, beyond}),
            FileWithSlots({{0, first}, {190464, second}}));
}

TEST(MultiByteBinary, OutOfOrderRecordsArePassedOver) {
  // Equal codes (JIS 217F and 2221): the first is written. A lower code after a higher one
  // (JIS 2200 after 217E): the cursor has passed its slot.
  const GlyphRecord a = Numbered(0x819F, 1);
  const GlyphRecord b = Numbered(0x819F, 50);
  EXPECT_EQ(BinaryFile({a, b}), FileWithSlots({{(0x819F - 0x8140) * 24, a}}));
  const GlyphRecord high = Numbered(0x819E, 1);
  const GlyphRecord low = Numbered(0x817D, 50);
  EXPECT_EQ(BinaryFile({high, low}), FileWithSlots({{(0x819E - 0x8140) * 24, high}}));
}

TEST(MultiByteBinary, HalfWidthRecordTakesAWholeSlot) {
  GlyphRecord half = Numbered(0x8140, 200);
  half.halfWidth = 1;
  EXPECT_EQ(BinaryFile({half}), FileWithSlots({{0, half}}));
}

// The bytes of 亜 (JIS 3021) straight from its BDF rows, without the reader.
std::string SlotOfStartcharBlock(const std::string &font, const std::string &name) {
  const std::size_t start = font.find("STARTCHAR " + name + "\n");
  const std::size_t bitmap = font.find("BITMAP\n", start);
  if (start == std::string::npos || bitmap == std::string::npos) {
    return {};
  }
  std::vector<uint32_t> rows;
  const char *row = font.c_str() + bitmap + 7;
  for (int r = 0; r < 12; ++r) {
    char *end = nullptr;
    rows.push_back(static_cast<uint32_t>(std::strtoul(row, &end, 16)));
    row = end + 1;
  }
  return SlotOf(BandsFromPixelRows(rows));
}

TEST(MultiByteBinary, RealFullWidthFont) {
  const std::string path = TestFontPath("shnmk12.bdf");
  FilePtr file(std::fopen(path.c_str(), "r"));
  ASSERT_NE(file, nullptr);
  GlyphSet store;
  ASSERT_TRUE(ReadWindowBdf(file.get(), store).Succeeded());
  const std::string binary =
      BytesWrittenBy([&](std::FILE *out) { WriteMultiByteBinary(store, out); });
  ASSERT_EQ(binary.size(), 258048u);
  const std::string expected = SlotOfStartcharBlock(ReadWholeFile(path), "3021");
  ASSERT_EQ(expected.size(), 24u);
  EXPECT_NE(expected, std::string(24, '\0'));
  EXPECT_EQ(binary.substr(45288, 24), expected);
}

} // namespace
