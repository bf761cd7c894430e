/*
 * Collects the coded glyphs with their Shift_JIS code and what the classic outputs keep of them,
 * then answers the measurements the sheet's layout is built from. Any narrowing by KeepRange
 * belongs before the sheet is arranged, since grid places follow the order of these cells.
 */
#include "sheet/SheetCells.h"

#include "codes/CodeText.h"
#include "codes/JisToSjis.h"
#include "font/GlyphPlacement.h"

#include <algorithm>

SheetCells::SheetCells(const GlyphSet &glyphs, const FontReport &report) {
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    if (glyph.code == kNoCode) {
      continue;
    }
    // Placements are indexed by the glyph's position in the whole set, not in cells_, which skips
    // uncoded glyphs. Without a classic report no glyph is marked dropped and its full stride
    // counts as written.
    const GlyphDestination destination =
        report.classic ? report.placement.glyphs[i].destination : GlyphDestination::NoCode;
    cells_.push_back({glyph, JisToSjis(glyph.code), report.classic && IsDropped(destination),
                      destination == GlyphDestination::HeaderLine ? kHeaderColumns : glyph.stride});
  }
}

// Both ends are inclusive, and the remaining cells keep their order.
void SheetCells::KeepRange(int32_t first, int32_t last) {
  cells_.erase(std::remove_if(cells_.begin(), cells_.end(),
                              [first, last](const SheetCell &cell) {
                                return cell.glyph.code < first || cell.glyph.code > last;
                              }),
               cells_.end());
}

std::vector<int32_t> SheetCells::Codes() const {
  std::vector<int32_t> codes;
  for (const SheetCell &cell : cells_) {
    codes.push_back(cell.glyph.code);
  }
  return codes;
}

// Starts at 1, so a sheet without glyphs still has cells of some size.
int SheetCells::GlyphWidth() const {
  int width = 1;
  for (const SheetCell &cell : cells_) {
    width = std::max(width, cell.glyph.stride);
  }
  return width;
}

int SheetCells::GlyphHeight() const {
  int height = 1;
  for (const SheetCell &cell : cells_) {
    height = std::max(height, cell.glyph.height);
  }
  return height;
}

int SheetCells::LongestLabel() const {
  std::size_t longest = 1;
  for (const SheetCell &cell : cells_) {
    // Both codes count because their labels stand one above the other in the same cell.
    longest = std::max({longest, HexCode(cell.glyph.code).size(), HexCode(cell.sjisCode).size()});
  }
  return static_cast<int>(longest);
}
