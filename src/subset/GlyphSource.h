#pragma once

#include "codes/UnicodeTable.h"
#include "font/GlyphSet.h"

#include <cstdint>
#include <vector>

// The glyphs of one or more fonts by Unicode value: the first font that has a character gives its
// glyph. A font coded in JIS finds a character through the mapping, as the chip's library finds it
// in the classic outputs.
class GlyphSource {
public:
  // The fonts and the mapping must outlive the source. All fonts have the same height.
  GlyphSource(std::vector<const GlyphSet *> fonts, const UnicodeTable &mapping);
  GlyphSource(const std::vector<GlyphSet> &fonts, const UnicodeTable &mapping);

  // The glyph of a Unicode value; false when no font has it.
  bool Find(uint32_t unicode, GlyphView &glyph) const;
  int Height() const { return height_; }

private:
  std::vector<const GlyphSet *> fonts_;
  const UnicodeTable &mapping_;
  int height_ = 0;
};
