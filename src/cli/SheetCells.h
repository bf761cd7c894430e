#pragma once

#include "font/Glyph.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <cstdint>
#include <vector>

// The glyphs a contact sheet draws, in the one glyph model, with what the classic outputs keep of
// each.
struct SheetCell {
  GlyphView glyph;
  int32_t sjisCode = 0;
  bool dropped = false;   // in neither classic output
  int writtenColumns = 0; // the columns the output that holds it writes
};

class SheetCells {
public:
  // A 12-dot font, as the classic outputs place it.
  explicit SheetCells(const GlyphStore &store);
  // A font of another size, which the classic outputs do not take.
  explicit SheetCells(const GlyphSet &glyphs);

  // Keeps the glyphs whose codes lie in first-last.
  void KeepRange(int32_t first, int32_t last);

  const std::vector<SheetCell> &Cells() const { return cells_; }
  std::vector<int32_t> Codes() const;
  int GlyphWidth() const;
  int GlyphHeight() const;
  // The widest code label, in hexadecimal digits.
  int LongestLabel() const;

private:
  std::vector<uint8_t> bytes_; // the classic records' bands, page by page
  std::vector<SheetCell> cells_;
};
