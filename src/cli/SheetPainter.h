#pragma once

#include "cli/SheetLayout.h"
#include "font/GlyphPlacement.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <cstdint>
#include <vector>

// One glyph as the sheet draws it.
struct SheetGlyph {
  GlyphView glyph; // its code is the JIS code label
  int32_t sjisCode = 0;
  bool dropped = false;   // in neither output: a red frame
  int writtenColumns = 0; // the columns its output keeps; the others on a paper of their own
};

// The glyphs of a sheet, in order. At's view may be valid only until the next call.
class SheetGlyphs {
public:
  virtual ~SheetGlyphs() = default;
  virtual uint32_t Count() const = 0;
  virtual SheetGlyph At(uint32_t index) const = 0;
};

// A 12-dot font's records, as the classic outputs place them; every record is 12 x 12.
class ClassicSheetGlyphs : public SheetGlyphs {
public:
  ClassicSheetGlyphs(const GlyphStore &store, const FontPlacement &placement)
      : store_(store), placement_(placement) {}
  uint32_t Count() const override { return store_.Count(); }
  SheetGlyph At(uint32_t index) const override;

private:
  const GlyphStore &store_;
  const FontPlacement &placement_;
  mutable uint8_t columns_[24] = {};
};

// A font of another size, which neither classic output takes: no glyph is marked.
class AnySizeSheetGlyphs : public SheetGlyphs {
public:
  explicit AnySizeSheetGlyphs(const GlyphSet &glyphs) : glyphs_(glyphs) {}
  uint32_t Count() const override { return static_cast<uint32_t>(glyphs_.Count()); }
  SheetGlyph At(uint32_t index) const override;

private:
  const GlyphSet &glyphs_;
};

// Paints the contact sheet one row of cells (a band) at a time, so that memory stays small
// whatever the font's size. Glyphs are drawn from their column bytes, as the display gets them.
class SheetPainter {
public:
  SheetPainter(const SheetGlyphs &glyphs, SheetLayout layout);

  // The palette indices of sheet row y (0 to layout.Height() - 1), valid until the next call.
  const uint8_t *Row(int64_t y);

private:
  void PaintBand(int64_t band);
  void PaintCell(uint32_t index, int cellX);
  void PaintGlyph(const SheetGlyph &glyph, int cellX);
  void PaintLabel(int32_t code, int cellX, int y, uint8_t colour);
  void Fill(int x, int y, int width, int height, uint8_t colour);

  const SheetGlyphs &glyphs_;
  SheetLayout layout_;
  std::vector<uint8_t> margin_; // one row of background
  std::vector<uint8_t> band_;   // CellHeight() rows
  int64_t paintedBand_ = -1;
};

// The layout's label and glyph sizes for these glyphs.
void FitLayout(const SheetGlyphs &glyphs, SheetLayout &layout);
