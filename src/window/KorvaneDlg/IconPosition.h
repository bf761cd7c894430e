#pragma once

#include "platform/Win32.h"

struct IconPosition {
  int x;
  int y;
};

// Where the minimised window's icon is drawn: centred in the client area, rounding as the signed
// division does (toward zero), so an empty client puts a 32 x 32 icon at (-15, -15).
IconPosition CentredIconPosition(const RECT &client, int iconWidth, int iconHeight);
