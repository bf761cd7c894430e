#pragma once

#include <algorithm>
#include <cstdint>

// Where things lie on the contact sheet of `sheet`. Sizes are in units of `scale` pixels, except
// the page line, which is one pixel high at every scale. Positions inside a cell are relative
// to the cell's top-left corner.
//
//   cell: [frame ring around the glyph, with a page line after every 8 rows]
//         [JIS code label]
//         [Shift_JIS code label]
struct SheetLayout {
  static constexpr int kGlyphsPerRow = 16;
  static constexpr int kPageRows = 8; // glyph rows 0-7 are the first page, 8-15 the second...
  static constexpr int kDigitWidth = 3;
  static constexpr int kDigitHeight = 5;
  static constexpr int kDigitAdvance = 4;

  int scale = 1;
  int labelDigits = 4; // the longest label of the sheet, in hexadecimal digits
  int glyphWidth = 12; // the widest glyph of the sheet
  int glyphHeight = 12;

  int PageLines() const { return (glyphHeight - 1) / kPageRows; }

  int Unit(int units) const { return units * scale; }
  int Margin() const { return Unit(2); }

  int FrameX() const { return Unit(1); }
  int FrameY() const { return Unit(1); }
  int FrameWidth() const { return Unit(glyphWidth + 2); }
  int FrameHeight() const { return Unit(glyphHeight + 2) + PageLines(); }
  int GlyphX() const { return FrameX() + Unit(1); }
  int GlyphY() const { return FrameY() + Unit(1); }
  int PixelX(int column) const { return GlyphX() + Unit(column); }
  int PixelY(int row) const { return GlyphY() + Unit(row) + row / kPageRows; }
  // line 1 to PageLines(): the one-pixel line above page `line`.
  int PageLineY(int line) const { return GlyphY() + Unit(line * kPageRows) + line - 1; }

  int LabelX() const { return FrameX(); }
  int JisLabelY() const { return FrameY() + FrameHeight() + Unit(1); }
  int SjisLabelY() const { return JisLabelY() + Unit(kDigitHeight + 1); }
  int DigitX(int position) const { return LabelX() + Unit(position * kDigitAdvance); }
  int LabelWidth() const { return Unit(labelDigits * kDigitAdvance - 1); }

  int CellWidth() const { return FrameX() + std::max(FrameWidth(), LabelWidth()) + Unit(2); }
  int CellHeight() const { return SjisLabelY() + Unit(kDigitHeight + 2); }

  int Width() const { return 2 * Margin() + kGlyphsPerRow * CellWidth(); }
  int64_t Rows(uint32_t glyphs) const {
    return (int64_t{glyphs} + kGlyphsPerRow - 1) / kGlyphsPerRow;
  }
  int64_t Height(uint32_t glyphs) const {
    return 2 * int64_t{Margin()} + Rows(glyphs) * CellHeight();
  }
  int CellX(uint32_t index) const {
    return Margin() + static_cast<int>(index % kGlyphsPerRow) * CellWidth();
  }
  int64_t CellY(uint32_t index) const {
    return Margin() + int64_t{index / kGlyphsPerRow} * CellHeight();
  }
};
