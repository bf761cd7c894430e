#pragma once

#include "codes/UnicodeTable.h"
#include "font/GlyphSet.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The glyphs of one or more fonts by Unicode value, as the chip's library finds them in the
// classic outputs: U+0020-U+007E and U+FF61-U+FF9F are the single-byte codes 20-7E and A1-DF,
// every other character goes through a Unicode table to its Shift_JIS code. The first font that
// has a code gives its glyph.
class GlyphSource {
public:
  // The fonts must outlive the source. All have the same height.
  GlyphSource(const std::vector<GlyphSet> &fonts, const UnicodeTable &table);

  // The glyph of a Unicode value; false when no font has it.
  bool Find(uint32_t unicode, GlyphView &glyph) const;
  int Height() const { return height_; }

private:
  const UnicodeTable &table_;
  int height_ = 0;
  std::unordered_map<int32_t, GlyphView> bySjis_;
};
