#include "image/ImageGlyphs.h"

GlyphSet GlyphSetOfImage(const SubsetFont &image) {
  GlyphSet set(GlyphSet::Keys::Unicode);
  for (const SubsetGlyph &glyph : image.glyphs) {
    const std::vector<uint8_t> pages =
        LayoutInPages(glyph.bytes, glyph.width, image.height, image.layout);
    // The glyph model's column bytes: bit 7 on top, StrideOf columns a page.
    const int stride = StrideOf(glyph.width, image.height);
    std::vector<uint8_t> columns(static_cast<std::size_t>(PagesOf(image.height) * stride));
    for (int page = 0; page < PagesOf(image.height); ++page) {
      for (int column = 0; column < glyph.width; ++column) {
        const uint8_t byte = pages[static_cast<std::size_t>(page * glyph.width + column)];
        for (int row = 0; row < 8; ++row) {
          if (byte >> row & 1) {
            columns[static_cast<std::size_t>(page * stride + column)] |=
                static_cast<uint8_t>(0x80 >> row);
          }
        }
      }
    }
    set.Add(static_cast<int32_t>(glyph.code), glyph.code, glyph.width, image.height,
            columns.data());
  }
  set.SortByCode();
  return set;
}
