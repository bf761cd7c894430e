#include "cli/SheetPainter.h"

#include "cli/CodeRanges.h"
#include "cli/DigitFont.h"
#include "cli/SheetPalette.h"
#include "codes/JisToSjis.h"

#include <algorithm>
#include <string>

SheetGlyph ClassicSheetGlyphs::At(uint32_t index) const {
  const GlyphRecord &record = store_.Element(index);
  std::copy(record.upperBand.begin(), record.upperBand.end(), columns_);
  std::copy(record.lowerBand.begin(), record.lowerBand.end(), columns_ + 12);
  const GlyphDestination destination = placement_.records[index].destination;
  // The header keeps columns 0-5 only.
  return {{record.jisCode, 12, 12, columns_},
          record.sjisCode,
          IsDropped(destination),
          destination == GlyphDestination::HeaderLine ? kHeaderColumns : 12};
}

SheetGlyph AnySizeSheetGlyphs::At(uint32_t index) const {
  const GlyphView glyph = glyphs_.Glyph(index);
  return {glyph, JisToSjis(glyph.code), false, glyph.width};
}

SheetPainter::SheetPainter(const SheetGlyphs &glyphs, SheetLayout layout)
    : glyphs_(glyphs), layout_(layout),
      margin_(static_cast<std::size_t>(layout.Width()), kSheetBackground),
      band_(static_cast<std::size_t>(layout.Width()) *
            static_cast<std::size_t>(layout.CellHeight())) {}

const uint8_t *SheetPainter::Row(int64_t y) {
  const int64_t bandsTop = layout_.Margin();
  const int64_t bandsBottom = bandsTop + layout_.Rows(glyphs_.Count()) * layout_.CellHeight();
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
  std::fill(band_.begin(), band_.end(), kSheetBackground);
  const int64_t first = band * SheetLayout::kGlyphsPerRow;
  for (int i = 0; i < SheetLayout::kGlyphsPerRow && first + i < glyphs_.Count(); ++i) {
    const auto index = static_cast<uint32_t>(first + i);
    PaintCell(index, layout_.CellX(index));
  }
  paintedBand_ = band;
}

void SheetPainter::PaintCell(uint32_t index, int cellX) {
  const SheetGlyph glyph = glyphs_.At(index);
  PaintGlyph(glyph, cellX);
  PaintLabel(glyph.glyph.code, cellX, layout_.JisLabelY(), kSheetJisLabel);
  PaintLabel(glyph.sjisCode, cellX, layout_.SjisLabelY(), kSheetShiftJisLabel);
}

void SheetPainter::PaintGlyph(const SheetGlyph &glyph, int cellX) {
  const GlyphView &view = glyph.glyph;
  Fill(cellX + layout_.FrameX(), layout_.FrameY(), layout_.FrameWidth(), layout_.FrameHeight(),
       glyph.dropped ? kSheetDroppedFrame : kSheetFrame);
  for (int line = 1; line <= layout_.PageLines(); ++line) {
    Fill(cellX + layout_.FrameX(), layout_.PageLineY(line), layout_.FrameWidth(), 1,
         kSheetPageLine);
    Fill(cellX + layout_.GlyphX(), layout_.PageLineY(line), layout_.Unit(layout_.glyphWidth), 1,
         kSheetPageGap);
  }
  for (int row = 0; row < layout_.glyphHeight; ++row) {
    for (int column = 0; column < layout_.glyphWidth; ++column) {
      const bool ink = column < view.width && row < view.height && view.Ink(column, row);
      const SheetColour paper = column < glyph.writtenColumns ? kSheetPaper : kSheetUnwrittenPaper;
      Fill(cellX + layout_.PixelX(column), layout_.PixelY(row), layout_.Unit(1), layout_.Unit(1),
           ink ? kSheetInk : paper);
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
        if ((pattern[row] >> (SheetLayout::kDigitWidth - 1 - column) & 1) != 0) {
          Fill(x + layout_.Unit(column), y + layout_.Unit(row), layout_.Unit(1), layout_.Unit(1),
               colour);
        }
      }
    }
  }
}

void SheetPainter::Fill(int x, int y, int width, int height, uint8_t colour) {
  const std::size_t stride = static_cast<std::size_t>(layout_.Width());
  for (int row = y; row < y + height; ++row) {
    uint8_t *line = band_.data() + static_cast<std::size_t>(row) * stride;
    std::fill(line + x, line + x + width, colour);
  }
}

void FitLayout(const SheetGlyphs &glyphs, SheetLayout &layout) {
  std::size_t longest = 1;
  layout.glyphWidth = 1;
  layout.glyphHeight = 1;
  for (uint32_t i = 0; i < glyphs.Count(); ++i) {
    const SheetGlyph glyph = glyphs.At(i);
    longest = std::max({longest, HexCode(glyph.glyph.code).size(), HexCode(glyph.sjisCode).size()});
    layout.glyphWidth = std::max(layout.glyphWidth, glyph.glyph.width);
    layout.glyphHeight = std::max(layout.glyphHeight, glyph.glyph.height);
  }
  layout.labelDigits = static_cast<int>(longest);
}
