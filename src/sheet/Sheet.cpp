/*
 * Turns a set of cells into a picture in two steps. Arrange places the codes in a grid, sizes the
 * layout to the largest glyph and longest labels, and checks the height. WritePng then lets the
 * PNG writer pull pixel rows from a painter. The grid refers to cells by index, so the cells must
 * not change between the two.
 */
#include "sheet/Sheet.h"

#include "sheet/PalettePng.h"
#include "sheet/SheetPainter.h"

#include <algorithm>
#include <cstdint>

namespace {

// PNG stores each side in 31 bits.
constexpr int64_t kLargestPngSide = INT32_MAX;

} // namespace

std::optional<Sheet> Sheet::Arrange(const SheetCells &cells, int scale, std::string &problem) {
  SheetGrid grid = ArrangeSheet(cells.Codes());
  SheetLayout layout;
  layout.scale = scale;
  layout.glyphWidth = cells.GlyphWidth();
  layout.glyphHeight = cells.GlyphHeight();
  layout.columns = grid.columns;
  layout.labelDigits = cells.LongestLabel();
  for (const std::string &label : grid.rowLabels) {
    layout.rowLabelDigits = std::max(layout.rowLabelDigits, static_cast<int>(label.size()));
  }
  // The height is summed in 64 bits, so this check comes before WritePng narrows it to 32.
  if (layout.Height(grid.Rows()) > kLargestPngSide) {
    problem = "too many glyphs for one PNG at this scale";
    return std::nullopt;
  }
  return Sheet(cells, std::move(grid), layout);
}

bool Sheet::WritePng(std::FILE *out, std::string &error) const {
  SheetPainter painter(*cells_, grid_, layout_);
  return WritePalettePng(
      out, static_cast<uint32_t>(layout_.Width()),
      static_cast<uint32_t>(layout_.Height(grid_.Rows())),
      [&painter](uint32_t y) { return painter.Row(y); }, error);
}
