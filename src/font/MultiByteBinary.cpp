#include "font/MultiByteBinary.h"

#include "font/GlyphPlacement.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

struct FreeDeleter {
  void operator()(uint8_t *bytes) const { std::free(bytes); }
};

} // namespace

void WriteMultiByteBinary(const GlyphSet &glyphs, const FontPlacement &placement, std::FILE *out) {
  // Zero pages from the system: every slot starts as the zero glyph at no cost.
  const std::unique_ptr<uint8_t, FreeDeleter> file(
      static_cast<uint8_t *>(std::calloc(kMultiByteFileSize, 1)));
  if (!file) {
    throw std::bad_alloc();
  }
  for (std::size_t index = 0; index < glyphs.Count(); ++index) {
    const GlyphPlacement &place = placement.glyphs[index];
    if (place.destination == GlyphDestination::BinarySlot) {
      // A classic cell is the slot's bytes: the upper band's 12 columns, then the lower band's.
      std::memcpy(file.get() + place.position, glyphs.Glyph(index).columns, kMultiByteSlotSize);
    }
  }
  std::fwrite(file.get(), 1, kMultiByteFileSize, out);
}

void WriteMultiByteBinary(const GlyphSet &glyphs, std::FILE *out) {
  WriteMultiByteBinary(glyphs, PlaceGlyphs(glyphs), out);
}
