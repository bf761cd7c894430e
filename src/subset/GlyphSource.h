#pragma once

#include "codes/UnicodeTable.h"
#include "font/GlyphStore.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The glyphs of one or more fonts by Unicode value, as the chip's library finds them in the
// classic outputs: U+0020-U+007E and U+FF61-U+FF9F are the single-byte codes 20-7E and A1-DF,
// every other character goes through a Unicode table to its Shift_JIS code. The first font that
// has a code gives its glyph.
class GlyphSource {
public:
  GlyphSource(const std::vector<const GlyphStore *> &fonts, const UnicodeTable &table);

  // The glyph of a Unicode value, or nullptr.
  const GlyphRecord *Find(uint32_t unicode) const;

private:
  const UnicodeTable &table_;
  std::unordered_map<int32_t, const GlyphRecord *> bySjis_;
};
