// Storage images read back through the chip's reader: what the writer wrote in each layout, and a
// damaged image refused with its reason, read only within its bytes (AddressSanitizer watches).
#include "image/ImageReader.h"
#include "codes/JisX0208Mapping.h"
#include "image/StorageImage.h"
#include "support/ImageBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Glyphs with every byte different, so that a glyph read from the wrong place shows: the
// half-width A and B, the full-width Ａ beside the half-width ｱ in a block of mixed widths, and
// 亜 and 漢, which JIS X 0208 has.
SubsetFont SmallFont(PanelLayout layout) {
  SubsetFont font;
  font.height = 12;
  font.layout = layout;
  const std::pair<uint32_t, uint8_t> glyphs[] = {{'A', 6},     {'B', 6},     {0x4E9C, 12},
                                                 {0x6F22, 12}, {0xFF21, 12}, {0xFF71, 6}};
  uint8_t next = 1;
  for (const auto &[code, width] : glyphs) {
    std::vector<uint8_t> pages(static_cast<std::size_t>(width * 2));
    for (uint8_t &byte : pages) {
      byte = next++;
    }
    // Rows 12-15 of the lower page do not exist.
    for (std::size_t i = width; i < pages.size(); ++i) {
      pages[i] &= 0x0F;
    }
    font.glyphs.push_back({code, width, PagesInLayout(pages, width, 12, layout)});
  }
  return font;
}

std::vector<uint8_t> ImageOf(const SubsetFont &font) {
  UnicodeTable mapping;
  FillBuiltinUnicodeTable(mapping);
  return MakeStorageImage(font, &mapping);
}

TEST(ImageReader, ReadsBackWhatWasWrittenInEachLayout) {
  for (const PanelLayout layout :
       {PanelLayout::Pages, PanelLayout::PagesMsb, PanelLayout::Rows, PanelLayout::RowsLsb}) {
    SCOPED_TRACE(PanelLayoutName(layout));
    const SubsetFont written = SmallFont(layout);
    SubsetFont read;
    std::size_t shiftJisCodes = 99;
    std::string problem;
    ASSERT_TRUE(ReadStorageImage(ImageOf(written), read, shiftJisCodes, problem)) << problem;
    EXPECT_EQ(read.height, 12);
    EXPECT_EQ(read.layout, layout);
    ASSERT_EQ(read.glyphs.size(), written.glyphs.size());
    for (std::size_t i = 0; i < written.glyphs.size(); ++i) {
      EXPECT_EQ(read.glyphs[i].code, written.glyphs[i].code);
      EXPECT_EQ(read.glyphs[i].width, written.glyphs[i].width);
      EXPECT_EQ(read.glyphs[i].bytes, written.glyphs[i].bytes) << read.glyphs[i].code;
    }
    // 亜, 漢 and Ａ are JIS X 0208; A, B and ｱ single-byte codes.
    EXPECT_EQ(shiftJisCodes, 3u);
  }
}

// Where 漢's entry lies in the Shift_JIS table: JIS row 20 cell 33.
std::size_t KanEntry(const std::vector<uint8_t> &b) {
  return Little(b, 28, 4) + ((20 - 1) * 94 + 33 - 1) * 4;
}

// A record of the first block (A and B): the top table's entry for U+0000.
std::size_t FirstRecord(const std::vector<uint8_t> &b) { return Little(b, 20, 4); }

TEST(ImageReader, DamagedImagesAreRefusedWithTheirReason) {
  const struct {
    const char *name;
    std::function<void(std::vector<uint8_t> &)> change;
    const char *reason;
  } cases[] = {
      {"too short for a header", [](std::vector<uint8_t> &b) { b.resize(31); },
       "no Fontrel storage image"},
      {"another magic", [](std::vector<uint8_t> &b) { b[0] = 'X'; }, "no Fontrel storage image"},
      {"another version", [](std::vector<uint8_t> &b) { b[4] = 7; },
       "a storage image of version 7, which this tool does not read"},
      {"truncated", [](std::vector<uint8_t> &b) { b.pop_back(); }, "its header gives "},
      {"no such layout", [](std::vector<uint8_t> &b) { b[6] = 4; }, "its header is damaged"},
      {"a height the library does not draw", [](std::vector<uint8_t> &b) { b[5] = 200; },
       "its header is damaged"},
      // The top table names record 3 of the 4; the header says there is 1.
      {"records past the header's count", [](std::vector<uint8_t> &b) { PutLittle(b, 10, 1, 2); },
       "its counts are damaged: the header gives 6 glyphs, the chip's library finds 2"},
      {"a top entry past every record",
       [](std::vector<uint8_t> &b) { PutLittle(b, Little(b, 16, 4), 0xFFFF, 2); },
       "its counts are damaged"},
      {"a slot before the glyphs",
       [](std::vector<uint8_t> &b) { PutLittle(b, FirstRecord(b) + 24, 40, 4); },
       "its counts are damaged"},
      {"a glyph wider than the buffer",
       [](std::vector<uint8_t> &b) { b[FirstRecord(b) + 28] = 13; }, "its counts are damaged"},
      {"one glyph more in the header", [](std::vector<uint8_t> &b) { ++b[8]; },
       "its counts are damaged: the header gives 7 glyphs, the chip's library finds 6"},
      {"a Shift_JIS entry 24 dots wide", [](std::vector<uint8_t> &b) { b[KanEntry(b) + 3] = 24; },
       "its Shift_JIS table is damaged: the entry of JIS row 20 cell 33"},
      {"a Shift_JIS entry of another glyph",
       [](std::vector<uint8_t> &b) {
         PutLittle(b, KanEntry(b), Little(b, KanEntry(b), 3) + 24, 3);
       },
       "its Shift_JIS table is damaged: the entry of JIS row 20 cell 33"},
      {"a Shift_JIS table moved 5 bytes",
       [](std::vector<uint8_t> &b) { PutLittle(b, 28, Little(b, 28, 4) + 5, 4); },
       "its Shift_JIS table is damaged"},
      {"an entry for a character without a glyph",
       [](std::vector<uint8_t> &b) {
         const std::size_t kan = KanEntry(b);
         std::copy_n(b.begin() + static_cast<long>(kan), 4, b.begin() + static_cast<long>(kan + 4));
       },
       "its Shift_JIS table is damaged: the entry of JIS row 20 cell 34"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = ImageOf(SmallFont(PanelLayout::Pages));
    c.change(bytes);
    SubsetFont read;
    std::size_t shiftJisCodes = 0;
    std::string problem;
    EXPECT_FALSE(ReadStorageImage(bytes, read, shiftJisCodes, problem));
    EXPECT_EQ(problem.rfind(c.reason, 0), 0u) << problem;
  }
}

// Storage rounded up past the image, as a copy padded to a card's sectors: the library reads only
// the image's own bytes, and so does the tool.
TEST(ImageReader, BytesPastTheImageAreNotItsOwn) {
  std::vector<uint8_t> bytes = ImageOf(SmallFont(PanelLayout::Rows));
  bytes.resize(bytes.size() + 512, 0xFF);
  SubsetFont read;
  std::size_t shiftJisCodes = 0;
  std::string problem;
  ASSERT_TRUE(ReadStorageImage(bytes, read, shiftJisCodes, problem)) << problem;
  EXPECT_EQ(read.glyphs.size(), 6u);
}

} // namespace
