#pragma once

#include "platform/Win32.h"

#include <memory>
#include <string>
#include <vector>

class Window;

// An icon resource: one or more images (16-colour XPM), drawn at the platform's icon size.
class Icon {
public:
  Icon(int resourceId, std::vector<const char *const *> xpmImages);
  ~Icon();
  int ResourceId() const;
  // Registers the icon under its resource id for Application::LoadIcon; the icon must outlive use
  // (a destroyed icon withdraws its registration).
  static void Register(const Icon *icon);
  static const Icon *Find(int resourceId); // null when none is registered under the id
  struct Data;
  const Data &data() const { return *data_; }

private:
  int resourceId_;
  std::unique_ptr<Data> data_;
};

class DeviceContext;

// A device-dependent bitmap. Compatible bitmaps have the screen's format: 32 bits per pixel,
// bytes blue, green, red, unused; bmWidthBytes = width * 4. A 24-bit bitmap (rows padded to an
// even byte count) can be made for tests of code that must handle both.
class Bitmap {
public:
  Bitmap();
  ~Bitmap(); // deletes the bitmap if it still exists
  BOOL CreateCompatibleBitmap(DeviceContext *dc, int width, int height);
  BOOL Create24BitBitmap(int width, int height);
  BOOL DeleteObject();
  bool Exists() const;
  int GetBitmap(BITMAP *description) const; // bmBits is null
  DWORD GetBitmapBits(DWORD count, void *bits) const;
  DWORD SetBitmapBits(DWORD count, const void *bits);
  // Pixel as 0x00BBGGRR, for tests.
  COLORREF PixelAt(int x, int y) const;
  struct Data;
  Data *data() const { return data_.get(); }

private:
  // imageFormat is the window system's pixel format for that layout.
  BOOL CreateWithLayout(int width, int height, int bitsPerPixel, int widthBytes, int imageFormat);
  std::unique_ptr<Data> data_;
};

// A device context. Memory DCs hold one selected bitmap; window and paint DCs draw on a window.
// The default font is the platform's system font, text colour black, background mode opaque with
// background colour white until SetBkColor (or FillSolidRect) changes it.
class DeviceContext {
public:
  DeviceContext();
  virtual ~DeviceContext(); // deletes the DC if it still exists
  BOOL CreateCompatibleDC(DeviceContext *dc);
  BOOL DeleteDC();
  bool Exists() const;
  // Selects the bitmap and returns the one selected before (null at first).
  Bitmap *SelectObject(Bitmap *bitmap);
  Bitmap *SelectedBitmap() const;
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
  // Sets the background colour to colour, then fills the rectangle with it.
  void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
  BOOL TextOut(int x, int y, const std::string &text);
  BOOL BitBlt(int x, int y, int width, int height, DeviceContext *source, int sourceX, int sourceY,
              DWORD rop);
  BOOL DrawIcon(int x, int y, HICON icon);
  struct Data;
  Data *data() const { return data_.get(); }

protected:
  std::unique_ptr<Data> data_;
};

// Begins painting a window when made, ends it when destroyed. Only inside OnPaint.
class PaintDC : public DeviceContext {
public:
  explicit PaintDC(Window *window);
  ~PaintDC() override;
};

// Live GDI objects, for tests: bitmaps created and not deleted; DCs created or got and not
// deleted or released.
int LiveBitmapCount();
int LiveDeviceContextCount();
