/*
 * Gathers the glyphs of a font into one list of cells for a contact sheet, whichever of two
 * sources they come from. A GlyphStore has its two bands copied into bytes_ and its placement
 * looked up; a GlyphSet supplies its glyphs as they are. KeepRange then narrows the list, and the
 * widths, heights, codes and label lengths are worked out from the cells that remain, so it has to
 * be called before they are asked for.
 */
#include "cli/SheetCells.h"

#include "cli/CodeRanges.h"
#include "codes/JisToSjis.h"
#include "font/GlyphPlacement.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kClassicSize = 12;
constexpr std::size_t kClassicBytes = 2 * kClassicSize;

} // namespace

SheetCells::SheetCells(const GlyphStore &store) {
  const FontPlacement placement = PlaceGlyphs(store);
  // The cells get pointers into bytes_, so it takes its full size before the loop and must not
  // grow afterwards.
  bytes_.resize(store.Count() * kClassicBytes);
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    // Each glyph takes 24 bytes, 12 of the upper band and then 12 of the lower: glyph 2 starts at
    // byte 48 and its lower band at byte 60.
    uint8_t *columns = bytes_.data() + i * kClassicBytes;
    std::memcpy(columns, record.upperBand.data(), kClassicSize);
    std::memcpy(columns + kClassicSize, record.lowerBand.data(), kClassicSize);
    const GlyphDestination destination = placement.records[i].destination;
    cells_.push_back({{record.jisCode, kClassicSize, kClassicSize, columns},
                      record.sjisCode,
                      IsDropped(destination),
                      destination == GlyphDestination::HeaderLine ? kHeaderColumns : kClassicSize});
  }
}

// bytes_ stays empty here. The Shift_JIS code is derived from the glyph's JIS code, and no cell
// counts as dropped or partly written.
SheetCells::SheetCells(const GlyphSet &glyphs) {
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    cells_.push_back({glyph, JisToSjis(glyph.code), false, glyph.width});
  }
}

void SheetCells::KeepRange(int32_t first, int32_t last) {
  // Both ends belong to the range, and the order of the cells is kept. bytes_ is left alone, so
  // the pointers of the remaining cells stay valid.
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

int SheetCells::GlyphWidth() const {
  // Starting from 1 keeps the size positive when no cell is left.
  int width = 1;
  for (const SheetCell &cell : cells_) {
    width = std::max(width, cell.glyph.width);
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
    longest = std::max({longest, HexCode(cell.glyph.code).size(), HexCode(cell.sjisCode).size()});
  }
  return static_cast<int>(longest);
}
