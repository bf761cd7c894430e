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

void WriteMultiByteBinary(const GlyphStore &store, std::FILE *out) {
  // Zero pages from the system: every slot starts as the zero glyph at no cost.
  const std::unique_ptr<uint8_t, FreeDeleter> file(
      static_cast<uint8_t *>(std::calloc(kMultiByteFileSize, 1)));
  if (!file) {
    throw std::bad_alloc();
  }
  WalkBinarySlots(
      store,
      [&store, &file](uint32_t index, int32_t offset) {
        const GlyphRecord &record = store.Element(index);
        uint8_t *slot = file.get() + offset;
        std::memcpy(slot, record.upperBand.data(), record.upperBand.size());
        std::memcpy(slot + record.upperBand.size(), record.lowerBand.data(),
                    record.lowerBand.size());
      },
      [](uint32_t) {});
  std::fwrite(file.get(), 1, kMultiByteFileSize, out);
}
