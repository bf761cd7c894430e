#pragma once

#include "sheet/SheetCells.h"
#include "sheet/SheetGrid.h"
#include "sheet/SheetLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// Paints the contact sheet one row of cells (a band) at a time, so that memory stays small
// whatever the font's size. Glyphs are drawn from their column bytes, as the display gets them.
class SheetPainter {
public:
  SheetPainter(const SheetCells &cells, const SheetGrid &grid, SheetLayout layout);

  // The palette indices of sheet row y (0 to layout.Height(grid.Rows()) - 1), valid until the
  // next call.
  const uint8_t *Row(int64_t y);

private:
  void PaintColumnLabels();
  void PaintBand(int64_t band);
  void PaintCell(const SheetCell &cell, int cellX);
  void PaintGlyph(const SheetCell &cell, int cellX);
  void PaintLabel(const std::string &digits, int x, int y, uint8_t colour);
  void Fill(int x, int y, int width, int height, uint8_t colour);

  const SheetCells &cells_;
  const SheetGrid &grid_;
  SheetLayout layout_;
  std::vector<uint8_t> margin_;             // one row of background
  std::vector<uint8_t> top_;                // the rows above the first band, with the column labels
  std::vector<uint8_t> band_;               // CellHeight() rows
  std::vector<std::size_t> firstCellOfRow_; // and one past the last row's last cell
  int64_t paintedBand_ = -1;
  std::vector<uint8_t> *canvas_ = nullptr; // what Fill paints into
};
