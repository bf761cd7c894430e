#pragma once

#include "font/FontReport.h"
#include "font/Glyph.h"
#include "font/GlyphSet.h"

#include <cstdint>
#include <vector>

// The glyphs a contact sheet draws, in the one glyph model, with what the classic outputs keep of
// each.
struct SheetCell {
  GlyphView glyph;
  int32_t sjisCode = 0;
  bool dropped = false;   // in neither classic output
  int writtenColumns = 0; // the columns of its cell the output that holds it writes
};

class SheetCells {
public:
  // Every glyph with a code; for a 12-dot font, marked as its report says the classic outputs
  // keep it. The glyphs must outlive the cells.
  SheetCells(const GlyphSet &glyphs, const FontReport &report);

  // Keeps the glyphs whose codes lie in first-last.
  void KeepRange(int32_t first, int32_t last);

  const std::vector<SheetCell> &Cells() const { return cells_; }
  std::vector<int32_t> Codes() const;
  // The widest cell.
  int GlyphWidth() const;
  int GlyphHeight() const;
  // The widest code label, in hexadecimal digits.
  int LongestLabel() const;

private:
  std::vector<SheetCell> cells_;
};
