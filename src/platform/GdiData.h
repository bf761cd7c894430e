#pragma once

// The Qt side of the GDI objects.

#include "platform/Gdi.h"

#include <QImage>

#include <vector>

// Compatible bitmaps are QImage::Format_RGB32, whose bytes on a little-endian machine are blue,
// green, red, unused; 24-bit bitmaps are Format_BGR888. Rows are handed out packed to
// widthBytes, the platform's row length, whatever QImage pads them to.
struct Bitmap::Data {
  QImage image;
  int bitsPerPixel = 32;
  int widthBytes = 0;
  int width = 0;
  int height = 0;
  DeviceContext *selectedInto = nullptr;
};

struct DeviceContext::Data {
  enum class Kind { Memory, Window };
  Kind kind = Kind::Memory;
  Window *window = nullptr;   // window DCs
  Bitmap *selected = nullptr; // memory DCs
  COLORREF background = RGB(255, 255, 255);

  // What drawing goes into: the selected bitmap, or the window's painted client area. Null when
  // there is nothing to draw on.
  QImage *Target() const;
  // Lets the window show what was drawn on it.
  void Drawn() const;
};

struct Icon::Data {
  std::vector<const char *const *> xpmImages;
  // Made from the XPM data at first use, once the window system runs.
  mutable std::vector<QImage> images;
  const std::vector<QImage> &Images() const;
  // The image closest to size x size, scaled to it if none has that size.
  QImage ImageOfSize(int size) const;
};

namespace platform {
// Makes dc a window DC of window: the kind the platform itself hands out (GetDC, PaintDC, the
// DC of an erase request).
void MakeWindowDeviceContext(DeviceContext &dc, Window *window);
} // namespace platform
