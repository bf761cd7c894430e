/*
 * Produces the sheet's pixel rows on demand from three buffers: the strip with the column labels,
 * one band of cells, and a blank row for the bottom margin. Row picks the buffer and repaints the
 * band when y enters another one, so reading rows in order paints each band once. The paint
 * methods share canvas_, which must point at the target buffer before Fill runs. Cells and grid
 * are held by reference and must outlive the painter.
 */
#include "sheet/SheetPainter.h"

#include "codes/CodeText.h"
#include "sheet/DigitFont.h"
#include "sheet/SheetPalette.h"

#include <algorithm>

SheetPainter::SheetPainter(const SheetCells &cells, const SheetGrid &grid, SheetLayout layout)
    : cells_(cells), grid_(grid), layout_(layout),
      margin_(static_cast<std::size_t>(layout.Width()), kSheetBackground),
      top_(static_cast<std::size_t>(layout.Width()) * static_cast<std::size_t>(layout.GridY()),
           kSheetBackground),
      band_(static_cast<std::size_t>(layout.Width()) *
            static_cast<std::size_t>(layout.CellHeight())) {
  // The glyphs take the rows in ascending order and every row holds one at least, so each row's
  // glyphs follow each other.
  for (std::size_t i = 0; i < grid.places.size(); ++i) {
    // Places in rows 0, 0, 1 give the starts 0 and 2; the end mark added after the loop makes it
    // 0, 2, 3.
    if (i == 0 || grid.places[i].row != grid.places[i - 1].row) {
      firstCellOfRow_.push_back(i);
    }
  }
  // This end mark lets PaintBand read the entry after the last row as its limit.
  firstCellOfRow_.push_back(grid.places.size());
  PaintColumnLabels();
}

const uint8_t *SheetPainter::Row(int64_t y) {
  const std::size_t width = margin_.size();
  if (y < layout_.GridY()) {
    return top_.data() + static_cast<std::size_t>(y) * width;
  }
  // The position of the row after the last is where the bottom margin begins.
  const int64_t bandsBottom = layout_.CellY(grid_.Rows());
  if (y >= bandsBottom) {
    return margin_.data();
  }
  // With GridY() 9 and CellHeight() 40, y 50 is row 1 of band 1.
  const int64_t band = (y - layout_.GridY()) / layout_.CellHeight();
  if (band != paintedBand_) {
    PaintBand(band);
  }
  const int64_t rowInBand = (y - layout_.GridY()) % layout_.CellHeight();
  return band_.data() + static_cast<std::size_t>(rowInBand) * width;
}

void SheetPainter::PaintColumnLabels() {
  canvas_ = &top_;
  for (int column = 0; column < grid_.columns; ++column) {
    PaintLabel(grid_.ColumnLabel(column), layout_.CellX(column) + layout_.LabelX(),
               layout_.ColumnLabelY(), kSheetJisLabel);
  }
}

void SheetPainter::PaintBand(int64_t band) {
  canvas_ = &band_;
  // The buffer still holds the previous band, whose labels and glyphs would show through.
  std::fill(band_.begin(), band_.end(), kSheetBackground);
  PaintLabel(grid_.rowLabels[static_cast<std::size_t>(band)], layout_.Margin(), layout_.RowLabelY(),
             kSheetJisLabel);
  const auto row = static_cast<std::size_t>(band);
  for (std::size_t i = firstCellOfRow_[row]; i < firstCellOfRow_[row + 1]; ++i) {
    // Cells and places share one index, as the grid was arranged from the cells' codes in order.
    PaintCell(cells_.Cells()[i], layout_.CellX(grid_.places[i].column));
  }
  paintedBand_ = band;
}

void SheetPainter::PaintCell(const SheetCell &cell, int cellX) {
  PaintGlyph(cell, cellX);
  PaintLabel(HexCode(cell.glyph.code), cellX + layout_.LabelX(), layout_.JisLabelY(),
             kSheetJisLabel);
  PaintLabel(HexCode(cell.sjisCode), cellX + layout_.LabelX(), layout_.SjisLabelY(),
             kSheetShiftJisLabel);
}

// Paints from back to front: a solid frame rectangle, the page lines across it, then the glyph's
// pixels. Another order would let the frame cover the glyph.
void SheetPainter::PaintGlyph(const SheetCell &cell, int cellX) {
  const GlyphView &glyph = cell.glyph;
  Fill(cellX + layout_.FrameX(), layout_.FrameY(), layout_.FrameWidth(), layout_.FrameHeight(),
       cell.dropped ? kSheetDroppedFrame : kSheetFrame);
  // Lines lie between pages, so two pages have one line and a single page none.
  for (int page = 1; page < layout_.Pages(); ++page) {
    Fill(cellX + layout_.FrameX(), layout_.PageLineY(page), layout_.FrameWidth(), 1,
         kSheetPageLine);
    // Recolours the part of the line inside the ring, leaving the line colour at the frame's two
    // edges.
    Fill(cellX + layout_.GlyphX(), layout_.PageLineY(page), layout_.Unit(layout_.glyphWidth), 1,
         kSheetPageGap);
  }
  // The glyph's whole cell; a glyph narrower or lower than the sheet's largest leaves the rest of
  // its frame plain.
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.stride; ++column) {
      // What the output does not write shows on a paper of its own.
      const SheetColour paper = column < cell.writtenColumns ? kSheetPaper : kSheetUnwrittenPaper;
      // PixelY adds one pixel for each page line passed, so row 8 starts just below the first line
      // instead of over it.
      Fill(cellX + layout_.PixelX(column), layout_.PixelY(row), layout_.Unit(1), layout_.Unit(1),
           glyph.Ink(column, row) ? kSheetInk : paper);
    }
  }
}

// A character without a digit pattern leaves its place blank but still takes up the advance.
void SheetPainter::PaintLabel(const std::string &digits, int x, int y, uint8_t colour) {
  for (std::size_t position = 0; position < digits.size(); ++position) {
    const DigitPattern pattern = HexDigitPattern(digits[position]);
    const int digitX = x + layout_.Unit(static_cast<int>(position) * SheetLayout::kDigitAdvance);
    for (int row = 0; row < SheetLayout::kDigitHeight; ++row) {
      for (int column = 0; column < SheetLayout::kDigitWidth; ++column) {
        // Bit 2 is the leftmost pixel: 0b110 paints columns 0 and 1.
        if ((pattern[row] >> (SheetLayout::kDigitWidth - 1 - column) & 1) != 0) {
          Fill(digitX + layout_.Unit(column), y + layout_.Unit(row), layout_.Unit(1),
               layout_.Unit(1), colour);
        }
      }
    }
  }
}

// Takes pixels, already scaled, relative to the canvas's top-left corner. Nothing is clipped: the
// rectangle must lie inside the canvas, or the writes run into the next row or past the buffer.
void SheetPainter::Fill(int x, int y, int width, int height, uint8_t colour) {
  const std::size_t stride = margin_.size();
  for (int row = y; row < y + height; ++row) {
    uint8_t *line = canvas_->data() + static_cast<std::size_t>(row) * stride;
    std::fill(line + x, line + x + width, colour);
  }
}
