#include "subset/GlyphSource.h"

#include "codes/JisToSjis.h"

namespace {

// The Shift_JIS (or single-byte) code under which the fonts hold a Unicode value's glyph.
int32_t CodeOf(uint32_t unicode, const UnicodeTable &table) {
  if (unicode >= 0x20 && unicode <= 0x7E) {
    return static_cast<int32_t>(unicode);
  }
  if (unicode >= 0xFF61 && unicode <= 0xFF9F) {
    return static_cast<int32_t>(unicode - 0xFF61 + 0xA1);
  }
  return unicode < table.size() && table[unicode] != 0 ? table[unicode] : -1;
}

} // namespace

GlyphSource::GlyphSource(const std::vector<GlyphSet> &fonts, const UnicodeTable &table)
    : table_(table) {
  for (const GlyphSet &font : fonts) {
    for (std::size_t i = 0; i < font.Count(); ++i) {
      const GlyphView glyph = font.Glyph(i);
      height_ = glyph.height;
      bySjis_.emplace(JisToSjis(glyph.code), glyph);
    }
  }
}

bool GlyphSource::Find(uint32_t unicode, GlyphView &glyph) const {
  const int32_t code = CodeOf(unicode, table_);
  const auto found = code < 0 ? bySjis_.end() : bySjis_.find(code);
  if (found == bySjis_.end()) {
    return false;
  }
  glyph = found->second;
  return true;
}
