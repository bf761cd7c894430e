#pragma once

#include "platform/Win32.h"

class DeviceContext;

// Direct pixel access to the bitmap selected into a device context: copy its bits out, write
// pixels by address arithmetic, copy them back.
void *PixelBufferBegin(DeviceContext *dc, BITMAP *description);
void PixelBufferSetPixel(BITMAP *description, int32_t x, int32_t y, COLORREF colour);
void PixelBufferEnd(void *buffer, DeviceContext *dc, BITMAP *description);
