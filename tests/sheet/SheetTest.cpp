// The contact sheet as a library: which cells it draws and how, and the PNG it writes, counted
// pixel by pixel against the glyphs' own bits.
#include "sheet/Sheet.h"

#include "font/FontReport.h"
#include "sheet/SheetGrid.h"
#include "support/ClassicRecords.h"
#include "support/PngDecode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

GlyphRecord Filled(int32_t code, bool halfWidth, uint8_t upper, uint8_t lower, int columns) {
  GlyphRecord record;
  record.jisCode = code;
  record.halfWidth = halfWidth ? 1 : 0;
  for (int c = 0; c < columns; ++c) {
    record.upperBand[c] = upper;
    record.lowerBand[c] = lower;
  }
  return record;
}

// A half-width glyph in the header with ink in columns 6 and 7, a full-width glyph in the binary,
// a full-width glyph past the binary's rows.
GlyphSet ThreeGlyphs() {
  return SetOf({Filled(0x41, true, 0xFF, 0xF0, 8), Filled(0x2121, false, 0x81, 0x00, 12),
                Filled(0x7521, false, 0x01, 0x10, 1)});
}

int InkBits(const GlyphSet &glyphs) {
  int bits = 0;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    for (int row = 0; row < glyph.height; ++row) {
      for (int column = 0; column < glyph.stride; ++column) {
        bits += glyph.Ink(column, row);
      }
    }
  }
  return bits;
}

TEST(SheetCells, MarkWhatTheClassicOutputsKeep) {
  const GlyphSet glyphs = ThreeGlyphs();
  const SheetCells cells(glyphs, MakeFontReport(glyphs, {}));
  ASSERT_EQ(cells.Cells().size(), 3u);
  const int written[] = {6, 12, 12};
  const bool dropped[] = {false, false, true};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cells.Cells()[i].writtenColumns, written[i]) << i;
    EXPECT_EQ(cells.Cells()[i].dropped, dropped[i]) << i;
  }
  EXPECT_EQ(cells.GlyphWidth(), 12);
  EXPECT_EQ(cells.LongestLabel(), 4);
}

// A Unicode font's characters without a code have no place on a sheet of codes.
TEST(SheetCells, LeaveOutGlyphsWithoutACode) {
  GlyphSet glyphs(GlyphSet::Keys::Unicode);
  const std::vector<uint8_t> blank(32, 0);
  glyphs.Add(kNoCode, 0xD55C, 16, 16, blank.data());
  glyphs.Add(0x3021, 0x4E9C, 16, 16, blank.data());
  glyphs.SortByCode();
  const SheetCells cells(glyphs, MakeFontReport(glyphs, {}));
  ASSERT_EQ(cells.Cells().size(), 1u);
  EXPECT_EQ(cells.Cells()[0].glyph.code, 0x3021);
  EXPECT_FALSE(cells.Cells()[0].dropped);
  EXPECT_EQ(cells.Cells()[0].writtenColumns, 16);
}

TEST(SheetGrid, JisRowsAreSheetRowsAndCellBytesColumns) {
  const SheetGrid grid = ArrangeSheet({0x2121, 0x2123, 0x217E, 0x3021});
  EXPECT_TRUE(grid.jisColumns);
  EXPECT_EQ(grid.columns, 94);
  ASSERT_EQ(grid.places.size(), 4u);
  const int64_t rows[] = {0, 0, 0, 1};
  const int columns[] = {0, 2, 93, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(grid.places[i].row, rows[i]) << i;
    EXPECT_EQ(grid.places[i].column, columns[i]) << i;
  }
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.ColumnLabel(0), "21");
}

// Pure black is glyph ink and nothing else; the unwritten paper is the header glyph's columns
// 6-11 without ink; the dropped glyph's frame has its own colour.
TEST(Sheet, PngShowsEveryInkBitAndWhatTheOutputsLose) {
  const GlyphSet glyphs = ThreeGlyphs();
  const SheetCells cells(glyphs, MakeFontReport(glyphs, {}));
  TempFolder folder;
  for (const int scale : {1, 3}) {
    SCOPED_TRACE(scale);
    std::string problem;
    const std::optional<Sheet> sheet = Sheet::Arrange(cells, scale, problem);
    ASSERT_TRUE(sheet) << problem;
    const std::string path = folder / "sheet.png";
    std::FILE *out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string error;
    EXPECT_TRUE(sheet->WritePng(out, error)) << error;
    ASSERT_EQ(std::fclose(out), 0);
    const std::optional<RgbImage> image = DecodePng(path);
    ASSERT_TRUE(image);
    int ink = 0;
    int unwritten = 0;
    int droppedFrame = 0;
    for (uint32_t y = 0; y < image->height; ++y) {
      for (uint32_t x = 0; x < image->width; ++x) {
        const RgbImage::Rgb pixel = image->At(x, y);
        ink += pixel == RgbImage::Rgb{0, 0, 0};
        unwritten += pixel == RgbImage::Rgb{0xE8, 0xE8, 0xB8};
        droppedFrame += pixel == RgbImage::Rgb{0xE0, 0x10, 0x10};
      }
    }
    EXPECT_EQ(ink, InkBits(glyphs) * scale * scale);
    EXPECT_EQ(unwritten, (6 * 12 - 2 * 12) * scale * scale);
    EXPECT_GT(droppedFrame, 0);
  }
}

} // namespace
