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

void WriteMultiByteBinary(const GlyphStore &store, const FontPlacement &placement, std::FILE *out) {
  // Zero pages from the system: every slot starts as the zero glyph at no cost.
  const std::unique_ptr<uint8_t, FreeDeleter> file(
      static_cast<uint8_t *>(std::calloc(kMultiByteFileSize, 1)));
  if (!file) {
    throw std::bad_alloc();
  }
  for (uint32_t index = 0; index < store.Count(); ++index) {
    const GlyphPlacement &place = placement.records[index];
    if (place.destination == GlyphDestination::BinarySlot) {
      const GlyphRecord &record = store.Element(index);
      uint8_t *slot = file.get() + place.position;
      std::memcpy(slot, record.upperBand.data(), record.upperBand.size());
      std::memcpy(slot + record.upperBand.size(), record.lowerBand.data(), record.lowerBand.size());
    }
  }
  std::fwrite(file.get(), 1, kMultiByteFileSize, out);
}

void WriteMultiByteBinary(const GlyphStore &store, std::FILE *out) {
  WriteMultiByteBinary(store, PlaceGlyphs(store), out);
}
