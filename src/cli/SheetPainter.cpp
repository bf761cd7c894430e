/*
 * Paints a contact sheet as rows of palette indices, one byte a pixel, holding a single band of
 * cells in memory. Row maps a sheet row to a band, and PaintBand repaints the buffer when that
 * band is not the one it holds. PaintCell then draws the glyph and its two code labels, all of
 * them through Fill. Positions across are those of the sheet, while positions down count from the
 * top of the band.
 */
#include "cli/SheetPainter.h"

#include "cli/CodeRanges.h"
#include "cli/DigitFont.h"
#include "cli/SheetPalette.h"

#include <algorithm>
#include <string>

namespace {

// Bit 7 is the top row of each band: row 0 reads bit 7 of the upper byte, row 8 bit 7 of the lower
// byte and row 11 its bit 4.
bool HasInk(const GlyphRecord &record, int column, int row) {
  if (row < SheetLayout::kPageRows) {
    return (record.upperBand[column] >> (7 - row) & 1) != 0;
  }
  return (record.lowerBand[column] >> (15 - row) & 1) != 0;
}

} // namespace

// The store and the placement are kept by reference, so both must outlive the painter.
SheetPainter::SheetPainter(const GlyphStore &store, const FontPlacement &placement,
                           SheetLayout layout)
    : store_(store), placement_(placement), layout_(layout),
      margin_(static_cast<std::size_t>(layout.Width()), kSheetBackground),
      band_(static_cast<std::size_t>(layout.Width()) *
            static_cast<std::size_t>(layout.CellHeight())) {}

// With a margin of 2 and cells 30 rows high, row 35 lies in band 1 at row 3. Asking for rows from
// top to bottom paints each band once; jumping back and forth between bands repaints them each
// time.
const uint8_t *SheetPainter::Row(int64_t y) {
  const int64_t bandsTop = layout_.Margin();
  const int64_t bandsBottom = bandsTop + layout_.Rows(store_.Count()) * layout_.CellHeight();
  // The margins above and below the bands share one row of background and leave the painted band
  // in place.
  if (y < bandsTop || y >= bandsBottom) {
    return margin_.data();
  }
  const int64_t band = (y - bandsTop) / layout_.CellHeight();
  if (band != paintedBand_) {
    PaintBand(band);
  }
  const int64_t rowInBand = (y - bandsTop) % layout_.CellHeight();
  return band_.data() + rowInBand * layout_.Width();
}

void SheetPainter::PaintBand(int64_t band) {
  // The last band may hold fewer than 16 glyphs, and without this the cells of the band before
  // would show in the empty places. With 20 glyphs, band 1 paints only glyphs 16 to 19.
  std::fill(band_.begin(), band_.end(), kSheetBackground);
  const int64_t first = band * SheetLayout::kGlyphsPerRow;
  for (int i = 0; i < SheetLayout::kGlyphsPerRow && first + i < store_.Count(); ++i) {
    const auto index = static_cast<uint32_t>(first + i);
    PaintCell(index, layout_.CellX(index));
  }
  paintedBand_ = band;
}

void SheetPainter::PaintCell(uint32_t index, int cellX) {
  const GlyphRecord &record = store_.Element(index);
  // The placement's records are in the store's order, so one index serves both.
  PaintGlyph(record, placement_.records[index].destination, cellX);
  PaintLabel(record.jisCode, cellX, layout_.JisLabelY(), kSheetJisLabel);
  PaintLabel(record.sjisCode, cellX, layout_.SjisLabelY(), kSheetShiftJisLabel);
}

void SheetPainter::PaintGlyph(const GlyphRecord &record, GlyphDestination destination, int cellX) {
  const uint8_t frame = IsDropped(destination) ? kSheetDroppedFrame : kSheetFrame;
  // The frame is painted as a solid block, so it must come before the glyph's pixels, which cover
  // its inside and leave a ring.
  Fill(cellX + layout_.FrameX(), layout_.FrameY(), layout_.FrameWidth(), layout_.FrameHeight(),
       frame);
  Fill(cellX + layout_.FrameX(), layout_.PageLineY(), layout_.FrameWidth(), 1, kSheetPageLine);
  Fill(cellX + layout_.GlyphX(), layout_.PageLineY(), layout_.Unit(SheetLayout::kGlyphSize), 1,
       kSheetPageGap);
  // The header keeps columns 0-5 only; their neighbours show on a paper of their own.
  const int writtenColumns =
      destination == GlyphDestination::HeaderLine ? kHeaderColumns : SheetLayout::kGlyphSize;
  for (int row = 0; row < SheetLayout::kGlyphSize; ++row) {
    for (int column = 0; column < SheetLayout::kGlyphSize; ++column) {
      const SheetColour paper = column < writtenColumns ? kSheetPaper : kSheetUnwrittenPaper;
      // Ink is drawn in the unwritten columns too; only the paper behind it differs.
      Fill(cellX + layout_.PixelX(column), layout_.PixelY(row), layout_.Unit(1), layout_.Unit(1),
           HasInk(record, column, row) ? kSheetInk : paper);
    }
  }
}

void SheetPainter::PaintLabel(int32_t code, int cellX, int y, uint8_t colour) {
  const std::string digits = HexCode(code);
  for (std::size_t position = 0; position < digits.size(); ++position) {
    const DigitPattern pattern = HexDigitPattern(digits[position]);
    const int x = cellX + layout_.DigitX(static_cast<int>(position));
    for (int row = 0; row < SheetLayout::kDigitHeight; ++row) {
      for (int column = 0; column < SheetLayout::kDigitWidth; ++column) {
        // The leftmost of a digit's 3 columns is bit 2 of its pattern row and the rightmost is bit
        // 0. Clear bits are left unpainted, so the background shows through.
        if ((pattern[row] >> (SheetLayout::kDigitWidth - 1 - column) & 1) != 0) {
          Fill(x + layout_.Unit(column), y + layout_.Unit(row), layout_.Unit(1), layout_.Unit(1),
               colour);
        }
      }
    }
  }
}

// Nothing is clipped: the rectangle must lie within the sheet's width and the band's height, or
// the write leaves band_.
void SheetPainter::Fill(int x, int y, int width, int height, uint8_t colour) {
  const std::size_t stride = static_cast<std::size_t>(layout_.Width());
  for (int row = y; row < y + height; ++row) {
    uint8_t *line = band_.data() + static_cast<std::size_t>(row) * stride;
    std::fill(line + x, line + x + width, colour);
  }
}

int LongestCodeLabel(const GlyphStore &store) {
  // At least one digit, so that a layout given this for an empty store still has a positive label
  // width: 1 * 4 - 1 = 3 units.
  std::size_t longest = 1;
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    longest = std::max({longest, HexCode(record.jisCode).size(), HexCode(record.sjisCode).size()});
  }
  return static_cast<int>(longest);
}
