/*
 * Looks a character up in several fonts in turn, so the order of the list decides which font wins;
 * it keeps pointers to the fonts, not copies.
 */
#include "subset/GlyphSource.h"

GlyphSource::GlyphSource(std::vector<const GlyphSet *> fonts, const UnicodeTable &mapping)
    : fonts_(std::move(fonts)), mapping_(mapping) {
  for (const GlyphSet *font : fonts_) {
    if (font->Count() > 0) {
      height_ = font->Glyph(0).height;
    }
  }
}

// Points into the caller's vector, which must therefore not grow or move afterwards.
GlyphSource::GlyphSource(const std::vector<GlyphSet> &fonts, const UnicodeTable &mapping)
    : GlyphSource(
          [&fonts] {
            std::vector<const GlyphSet *> pointers;
            for (const GlyphSet &font : fonts) {
              pointers.push_back(&font);
            }
            return pointers;
          }(),
          mapping) {}

bool GlyphSource::Find(uint32_t unicode, GlyphView &glyph) const {
  for (const GlyphSet *font : fonts_) {
    const std::size_t index = font->FindCharacter(unicode, mapping_);
    // An index of Count() or more means not found.
    if (index < font->Count()) {
      glyph = font->Glyph(index);
      return true;
    }
  }
  return false;
}
