/*
 * Converts between the general glyph model and the 12-dot records of a store, in both directions.
 * ClassicRecordOf copies the two bands without testing the glyph's size, so a set must have passed
 * FirstNonClassicGlyph before FillClassicStore takes it.
 */
#include "font/ClassicGlyph.h"

#include "codes/JisToSjis.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kClassicHeight = 12;
constexpr int kFullWidth = 12;
constexpr int kHalfWidth = 6;

} // namespace

bool IsClassicSize(const GlyphView &glyph) {
  return glyph.height == kClassicHeight && (glyph.width == kFullWidth || glyph.width == kHalfWidth);
}

GlyphRecord ClassicRecordOf(const GlyphView &glyph) {
  GlyphRecord record;
  record.halfWidth = glyph.width == kHalfWidth ? 1 : 0;
  record.jisCode = glyph.code;
  record.sjisCode = JisToSjis(glyph.code);
  std::copy_n(glyph.columns, glyph.width, record.upperBand.begin());
  std::copy_n(glyph.columns + glyph.width, glyph.width, record.lowerBand.begin());
  return record;
}

std::size_t FirstNonClassicGlyph(const GlyphSet &glyphs) {
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    if (!IsClassicSize(glyphs.Glyph(i))) {
      return i;
    }
  }
  // An empty set also ends here: its answer, 0, equals Count().
  return glyphs.Count();
}

void FillClassicStore(const GlyphSet &glyphs, GlyphStore &store) {
  store.Empty();
  store.Reserve(static_cast<uint32_t>(glyphs.Count()));
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    store.Append(ClassicRecordOf(glyphs.Glyph(i)));
  }
}

void FillGlyphSet(const GlyphStore &store, GlyphSet &glyphs) {
  glyphs.Clear();
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    const int width = record.halfWidth == 1 ? kHalfWidth : kFullWidth;
    std::array<uint8_t, 2 * kFullWidth> columns{};
    std::copy_n(record.upperBand.begin(), width, columns.begin());
    // The lower band follows the upper one directly, at the glyph's own width: a glyph 6 wide
    // fills bytes 0-5 and 6-11, one 12 wide bytes 0-11 and 12-23.
    std::copy_n(record.lowerBand.begin(), width, columns.begin() + width);
    glyphs.Add(record.jisCode, width, kClassicHeight, columns.data(), {});
  }
  glyphs.SortByCode();
}
