#include "window/framework/PixelBuffer.h"

#include "platform/Gdi.h"

#include <cstddef>
#include <new>

namespace {

constexpr int kMinimumBitsPerPixel = 24; // blue, green, red: at least three bytes a pixel

size_t BufferSize(const BITMAP &description) {
  if (description.bmHeight <= 0 || description.bmWidthBytes <= 0) {
    return 0;
  }
  return static_cast<size_t>(description.bmHeight) * static_cast<size_t>(description.bmWidthBytes);
}

} // namespace

// A bitmap that cannot be read, or whose pixels are narrower than three bytes, gets no buffer:
// every pixel write is then skipped and PixelBufferEnd leaves the bitmap alone.
void *PixelBufferBegin(DeviceContext *dc, BITMAP *description) {
  *description = BITMAP{};
  Bitmap *bitmap = dc != nullptr ? dc->SelectedBitmap() : nullptr;
  if (bitmap == nullptr || bitmap->GetBitmap(description) == 0 ||
      description->bmBitsPixel < kMinimumBitsPerPixel) {
    return nullptr;
  }
  const size_t size = BufferSize(*description);
  if (size == 0) {
    return nullptr;
  }
  auto *buffer = new (std::nothrow) uint8_t[size];
  if (buffer == nullptr || bitmap->GetBitmapBits(static_cast<DWORD>(size), buffer) != size) {
    delete[] buffer;
    return nullptr;
  }
  description->bmBits = buffer;
  return buffer;
}

void PixelBufferSetPixel(BITMAP *description, int32_t x, int32_t y, COLORREF colour) {
  if (description->bmBits == nullptr) {
    return;
  }
  if (x < 0 || y < 0 || x >= description->bmWidth || y >= description->bmHeight) {
    return;
  }
  const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(description->bmWidthBytes) +
                        static_cast<size_t>(x) * description->bmBitsPixel / 8;
  auto *pixel = static_cast<uint8_t *>(description->bmBits) + offset;
  pixel[0] = static_cast<uint8_t>((colour >> 16) & 0xFF); // blue
  pixel[1] = static_cast<uint8_t>((colour >> 8) & 0xFF);  // green
  pixel[2] = static_cast<uint8_t>(colour & 0xFF);         // red
}

void PixelBufferEnd(void *buffer, DeviceContext *dc, BITMAP *description) {
  if (buffer == nullptr) {
    return;
  }
  Bitmap *bitmap = dc != nullptr ? dc->SelectedBitmap() : nullptr;
  if (bitmap != nullptr) {
    bitmap->SetBitmapBits(static_cast<DWORD>(BufferSize(*description)), description->bmBits);
  }
  delete[] static_cast<uint8_t *>(buffer);
  description->bmBits = nullptr;
}
