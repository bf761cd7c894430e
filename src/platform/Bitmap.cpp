/*
 * Implements bitmaps over a QImage while presenting the platform's packed rows to callers.
 * Creation records the size and row length, and the bit copies walk those packed rows, whose
 * length can differ from the image's own. A bitmap and the device context it is selected into
 * point at each other, so whichever goes first clears the other's pointer. A live count follows
 * each creation and deletion.
 */
#include "platform/Gdi.h"
#include "platform/GdiData.h"

#include <algorithm>
#include <cstring>

namespace {

int liveBitmaps = 0;

// Rounds a row up to an even number of bytes: 5 pixels of 3 bytes make 15, stored as 16.
int EvenRowBytes(int width, int bytesPerPixel) { return (width * bytesPerPixel + 1) / 2 * 2; }

// Copies between the image's rows and the packed rows of the platform's bit layout, as far as
// count bytes reach; returns the bytes copied.
template <typename CopyRow>
DWORD ForEachPackedRow(const Bitmap::Data &data, DWORD count, CopyRow copyRow) {
  const int rowBytes = data.width * data.bitsPerPixel / 8;
  DWORD copied = 0;
  for (int y = 0; y < data.height && copied < count; ++y) {
    // The last row may be partial. With rows of 16 bytes and a count of 20, the second pass
    // handles 4 bytes and the result is 20.
    const DWORD rowCount = std::min<DWORD>(count - copied, data.widthBytes);
    // Passes the pixel bytes apart from the row's total, so that padding is never read from or
    // written to the image.
    copyRow(y, copied, std::min<DWORD>(rowCount, rowBytes), rowCount);
    copied += rowCount;
  }
  return copied;
}

} // namespace

BOOL Bitmap::CreateWithLayout(int width, int height, int bitsPerPixel, int widthBytes,
                              int imageFormat) {
  // An existing bitmap is not replaced; DeleteObject has to come first.
  if (data_ || width < 0 || height < 0) {
    return FALSE;
  }
  auto data = std::make_unique<Data>();
  data->bitsPerPixel = bitsPerPixel;
  data->width = width;
  data->height = height;
  data->widthBytes = widthBytes;
  // A bitmap of zero width or height still exists, but its image stays null, and a device context
  // holding it has nothing to draw on.
  if (width > 0 && height > 0) {
    data->image = QImage(width, height, static_cast<QImage::Format>(imageFormat));
    if (data->image.isNull()) {
      return FALSE;
    }
    data->image.fill(Qt::black);
  }
  data_ = std::move(data);
  ++liveBitmaps;
  return TRUE;
}

Bitmap::Bitmap() = default;

Bitmap::~Bitmap() {
  // Unlike DeleteObject, destruction cannot refuse, so it detaches the bitmap from its device
  // context to leave no dangling pointer there.
  if (data_ && data_->selectedInto != nullptr) {
    data_->selectedInto->data()->selected = nullptr;
  }
  if (data_) {
    --liveBitmaps;
  }
}

BOOL Bitmap::CreateCompatibleBitmap(DeviceContext *dc, int width, int height) {
  if (dc == nullptr || !dc->Exists()) {
    return FALSE;
  }
  return CreateWithLayout(width, height, 32, width * 4, QImage::Format_RGB32);
}

BOOL Bitmap::Create24BitBitmap(int width, int height) {
  // BGR888 stores blue first, the byte order that PixelAt reads.
  return CreateWithLayout(width, height, 24, EvenRowBytes(width, 3), QImage::Format_BGR888);
}

// A bitmap still selected into a DC cannot be deleted, as on the original platform.
BOOL Bitmap::DeleteObject() {
  if (!data_ || data_->selectedInto != nullptr) {
    return FALSE;
  }
  data_.reset();
  --liveBitmaps;
  return TRUE;
}

bool Bitmap::Exists() const { return data_ != nullptr; }

int Bitmap::GetBitmap(BITMAP *description) const {
  if (!data_ || description == nullptr) {
    return 0;
  }
  *description = BITMAP{};
  description->bmWidth = data_->width;
  description->bmHeight = data_->height;
  description->bmWidthBytes = data_->widthBytes;
  description->bmPlanes = 1;
  description->bmBitsPixel = static_cast<uint16_t>(data_->bitsPerPixel);
  return sizeof(BITMAP);
}

DWORD Bitmap::GetBitmapBits(DWORD count, void *bits) const {
  if (!data_ || bits == nullptr) {
    return 0;
  }
  auto *out = static_cast<uint8_t *>(bits);
  return ForEachPackedRow(*data_, count, [&](int y, DWORD at, DWORD pixelBytes, DWORD rowCount) {
    std::memcpy(out + at, data_->image.constScanLine(y), pixelBytes);
    // Padding is returned as zeros, not as leftovers of the caller's buffer.
    std::memset(out + at + pixelBytes, 0, rowCount - pixelBytes);
  });
}

DWORD Bitmap::SetBitmapBits(DWORD count, const void *bits) {
  if (!data_ || bits == nullptr) {
    return 0;
  }
  const auto *in = static_cast<const uint8_t *>(bits);
  return ForEachPackedRow(*data_, count, [&](int y, DWORD at, DWORD pixelBytes, DWORD) {
    std::memcpy(data_->image.scanLine(y), in + at, pixelBytes);
  });
}

COLORREF Bitmap::PixelAt(int x, int y) const {
  if (!data_ || x < 0 || y < 0 || x >= data_->width || y >= data_->height) {
    return CLR_INVALID;
  }
  // Steps 3 or 4 bytes per pixel; blue comes first, so red is the third byte.
  const uint8_t *pixel = data_->image.constScanLine(y) + x * (data_->bitsPerPixel / 8);
  return RGB(pixel[2], pixel[1], pixel[0]);
}

int LiveBitmapCount() { return liveBitmaps; }
