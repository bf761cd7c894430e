/*
 * Adds each glyph to three counts as 0 or 1; a glyph with both a code and a Unicode value can
 * raise two of them.
 */
#include "font/FontCoverage.h"

#include "codes/JisX0208Mapping.h"

FontCoverage CoverageOf(const GlyphSet &glyphs) {
  FontCoverage coverage;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const int32_t code = glyphs.CodeOf(i);
    const bool halfWidth = (code >= 0x20 && code <= 0x7E) || (code >= 0xA1 && code <= 0xDF);
    coverage.halfWidth += halfWidth;
    coverage.jisX0208 += code > 0xFF && UnicodeOfJisX0208(code) != 0;
    const uint32_t unicode = glyphs.UnicodeOf(i);
    coverage.bmp += unicode != 0 && unicode <= 0xFFFF;
  }
  return coverage;
}
