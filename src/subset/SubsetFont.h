#pragma once

#include "panel/PanelGlyphs.h"
#include "subset/GlyphSource.h"

extern "C" {
#include "fontrel.h"
}

#include <cstdint>
#include <string>
#include <vector>

// The glyphs of the characters (ascending) that the source has, in the layout; the others go to
// missing. With characters past U+FFFF, which the library draws as U+FFFD, the glyph of U+FFFD
// too where the source has it.
SubsetFont MakeSubsetFont(const GlyphSource &source, const std::vector<uint32_t> &characters,
                          PanelLayout layout, std::vector<uint32_t> &missing);

// Where each glyph's columns start, then where the last one's end: in rows each glyph's start
// rounded up to a multiple of 8 (its rows begin on a byte).
std::vector<uint32_t> GlyphStarts(const SubsetFont &font);
// Glyphs are counted in 16 bits: this many at most in one subset.
inline constexpr std::size_t kSubsetMostGlyphs = 65535;
// The bytes of the subset's arrays in flash; past kNearFlashBytes only chips that read far flash
// reach them all.
inline constexpr std::size_t kNearFlashBytes = 65536;
std::size_t SubsetBytes(const SubsetFont &font);

// A subset in memory, laid out as its header lays it out, for the chip's library to draw from.
class SubsetArrays {
public:
  explicit SubsetArrays(const SubsetFont &font);
  SubsetArrays(const SubsetArrays &) = delete;
  SubsetArrays &operator=(const SubsetArrays &) = delete;

  const fontrel_subset &Font() const { return font_; }

private:
  std::vector<uint16_t> codes_;
  std::vector<uint16_t> starts_;
  std::vector<std::vector<uint8_t>> chunks_;
  std::vector<const uint8_t *> chunkPointers_;
  fontrel_subset font_{};
};
