#pragma once

#include "font/Glyph.h"

#include <algorithm>
#include <cstdint>

// Where things lie on the contact sheet of `sheet`. Sizes are in units of `scale` pixels, except
// the page lines, which are one pixel high at every scale. Positions inside a cell are relative
// to the cell's top-left corner.
//
//              [column labels]
//   [row label][cell][cell]...
//
//   cell: [frame ring around the glyph, with a page line where two display pages meet]
//         [code label]
//         [Shift_JIS code label]
struct SheetLayout {
  static constexpr int kPageRows = 8;
  static constexpr int kDigitWidth = 3;
  static constexpr int kDigitHeight = 5;
  static constexpr int kDigitAdvance = 4;

  int scale = 1;
  int glyphWidth = 12;
  int glyphHeight = 12;
  int columns = 16;       // cells per sheet row
  int labelDigits = 4;    // the longest code label of the sheet, in hexadecimal digits
  int rowLabelDigits = 2; // the longest row label
  int columnLabelDigits = 1;

  int Unit(int units) const { return units * scale; }
  int Margin() const { return Unit(2); }
  int Pages() const { return PagesOf(glyphHeight); }

  int FrameX() const { return Unit(1); }
  int FrameY() const { return Unit(1); }
  int FrameWidth() const { return Unit(glyphWidth + 2); }
  int FrameHeight() const { return Unit(glyphHeight + 2) + Pages() - 1; }
  int GlyphX() const { return FrameX() + Unit(1); }
  int GlyphY() const { return FrameY() + Unit(1); }
  int PixelX(int column) const { return GlyphX() + Unit(column); }
  int PixelY(int row) const { return GlyphY() + Unit(row) + row / kPageRows; }
  // The line above page `page` (1 and up).
  int PageLineY(int page) const { return GlyphY() + Unit(page * kPageRows) + page - 1; }

  int LabelX() const { return FrameX(); }
  int JisLabelY() const { return FrameY() + FrameHeight() + Unit(1); }
  int SjisLabelY() const { return JisLabelY() + Unit(kDigitHeight + 1); }
  int DigitX(int position) const { return LabelX() + Unit(position * kDigitAdvance); }
  int LabelWidth(int digits) const { return Unit(digits * kDigitAdvance - 1); }

  int CellWidth() const {
    return FrameX() + std::max(FrameWidth(), LabelWidth(labelDigits)) + Unit(2);
  }
  int CellHeight() const { return SjisLabelY() + Unit(kDigitHeight + 2); }

  // The sheet: row labels left of the cells, column labels above them.
  int GridX() const { return Margin() + LabelWidth(rowLabelDigits) + Unit(2); }
  int GridY() const { return Margin() + Unit(kDigitHeight + 2); }
  int Width() const { return GridX() + columns * CellWidth() + Margin(); }
  int64_t Height(int64_t rows) const { return GridY() + rows * CellHeight() + Margin(); }
  int CellX(int column) const { return GridX() + column * CellWidth(); }
  int64_t CellY(int64_t row) const { return GridY() + row * CellHeight(); }
  int RowLabelY() const { return GlyphY(); } // within the row's cells
  int ColumnLabelY() const { return Margin(); }
};
