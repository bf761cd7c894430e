/*
 * Builds the double-byte font file in memory and writes it with one fwrite. The overload without a
 * placement computes one and hands on to the other, which gets its bytes from
 * MultiByteBinaryBytes.
 */
#include "font/MultiByteBinary.h"

#include "font/GlyphPlacement.h"

#include <cstring>

std::vector<uint8_t> MultiByteBinaryBytes(const GlyphSet &glyphs, const FontPlacement &placement) {
  // Zero-filled, so a slot that gets no glyph stays blank.
  std::vector<uint8_t> file(kMultiByteFileSize);
  for (std::size_t index = 0; index < glyphs.Count(); ++index) {
    // Both are read by the same index, so placement must have been made from this set.
    const GlyphPlacement &place = placement.glyphs[index];
    if (place.destination == GlyphDestination::BinarySlot) {
      // A classic cell is the slot's bytes: the upper band's 12 columns, then the lower band's.
      std::memcpy(file.data() + place.position, glyphs.Glyph(index).columns, kMultiByteSlotSize);
    }
  }
  return file;
}

void WriteMultiByteBinary(const GlyphSet &glyphs, const FontPlacement &placement, std::FILE *out) {
  const std::vector<uint8_t> file = MultiByteBinaryBytes(glyphs, placement);
  std::fwrite(file.data(), 1, file.size(), out);
}

void WriteMultiByteBinary(const GlyphSet &glyphs, std::FILE *out) {
  WriteMultiByteBinary(glyphs, PlaceGlyphs(glyphs), out);
}
