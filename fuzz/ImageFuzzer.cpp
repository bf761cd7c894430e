// The chip's library on arbitrary storage images: whatever the bytes, it reads only within the
// image (a read outside it, or past the buffer under AddressSanitizer, is a failure) and writes
// only within the panel. The first bytes place the text and give its length; then the text, then
// the image, repeated in storage to the size a Shift_JIS table needs, so that one may be found
// there. The text is drawn as UTF-8, and as Shift_JIS with a cache.
extern "C" {
#include "fontrel.h"
}

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kGuard = 32;
constexpr uint8_t kGuardByte = 0x5A;
constexpr int kWidth = 64;
constexpr int kHeight = 32;

struct Storage {
  std::unique_ptr<uint8_t[]> bytes;
  std::size_t size;
};

uint8_t ReadStorage(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  const Storage &storage = *static_cast<const Storage *>(context);
  if (offset > storage.size || storage.size - offset < length) {
    std::abort();
  }
  std::memcpy(buffer, storage.bytes.get() + offset, length);
  return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 5 || size - 5 < data[4]) {
    return 0;
  }
  const auto x = static_cast<int16_t>(static_cast<int8_t>(data[0]) * 4 + data[1] % 4);
  const auto y = static_cast<int16_t>(static_cast<int8_t>(data[2]) * 4 + data[3] % 4);
  const std::size_t textLength = data[4];
  std::unique_ptr<char[]> text(new char[textLength == 0 ? 1 : textLength]);
  std::memcpy(text.get(), data + 5, textLength);
  const uint8_t *const image_bytes = data + 5 + textLength;
  const std::size_t image_size = size - 5 - textLength;
  if (image_size == 0) {
    return 0;
  }
  const std::size_t storage_size =
      image_size + FONTREL_IMAGE_HEADER_BYTES + FONTREL_IMAGE_SHIFT_JIS_BYTES;
  Storage storage{std::unique_ptr<uint8_t[]>(new uint8_t[storage_size]), storage_size};
  for (std::size_t i = 0; i < storage_size; ++i) {
    storage.bytes[i] = image_bytes[i % image_size];
  }

  fontrel_image image;
  if (fontrel_image_open(&image, ReadStorage, &storage, 0, static_cast<uint32_t>(storage.size)) !=
      FONTREL_IMAGE_OPEN) {
    return 0;
  }
  const std::size_t panelBytes =
      FONTREL_IN_ROWS ? (kWidth + 7) / 8 * kHeight : kWidth * (kHeight / 8);
  std::vector<uint8_t> buffer(panelBytes + 2 * kGuard, kGuardByte);
  const fontrel_panel panel = {buffer.data() + kGuard, kWidth, kHeight};
  std::memset(buffer.data() + kGuard, 0, panelBytes);
  fontrel_image_draw_utf8(&panel, &image, x, y, text.get(), static_cast<uint16_t>(textLength),
                          FONTREL_SET);
  // Shift_JIS with a cache of the block record last read.
  fontrel_image_cache cache;
  fontrel_image_use_cache(&image, &cache);
  fontrel_image_draw_sjis(&panel, &image, x, y, text.get(), static_cast<uint16_t>(textLength),
                          FONTREL_CLEAR);
  for (std::size_t i = 0; i < kGuard; ++i) {
    if (buffer[i] != kGuardByte || buffer[kGuard + panelBytes + i] != kGuardByte) {
      std::abort();
    }
  }
  return 0;
}
