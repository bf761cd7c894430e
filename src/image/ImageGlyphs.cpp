/*
 * Converts an image's glyphs to the glyph set's column bytes, whatever layout the image stores,
 * and sorts the set by code once all are added.
 */
#include "image/ImageGlyphs.h"

#include <algorithm>

GlyphSet GlyphSetOfImage(const SubsetFont &image) {
  GlyphSet set(GlyphSet::Keys::Unicode);
  for (const SubsetGlyph &glyph : image.glyphs) {
    // The glyph model's column bytes: bit 7 on top, StrideOf columns a page.
    const std::vector<uint8_t> pages =
        PagesInLayout(LayoutInPages(glyph.bytes, glyph.width, image.height, image.layout),
                      glyph.width, image.height, PanelLayout::PagesMsb);
    const int stride = StrideOf(glyph.width, image.height);
    // Zero-filled, so where the stride exceeds the glyph's width the columns past its right edge
    // stay blank.
    std::vector<uint8_t> columns(static_cast<std::size_t>(PagesOf(image.height) * stride));
    for (int page = 0; page < PagesOf(image.height); ++page) {
      std::copy_n(pages.begin() + page * glyph.width, glyph.width, columns.begin() + page * stride);
    }
    set.Add(static_cast<int32_t>(glyph.code), glyph.code, glyph.width, image.height,
            columns.data());
  }
  set.SortByCode();
  return set;
}
