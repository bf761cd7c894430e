#pragma once

// Dialog units to pixels, from the base units of the dialog font: x = du * baseX / 4,
// y = du * baseY / 8, each rounded to the nearest pixel (halves away from zero), where baseX is the
// average width of the 52 letters A-Z a-z and baseY the font's height. A rectangle converts edge by
// edge, so its width is the difference of its converted edges, not its converted width.

#include "platform/Win32.h"

#include <QFont>

namespace platform {

struct BaseUnits {
  int x = 0;
  int y = 0;
  int ToPixelsX(int dialogUnits) const { return MulDiv(dialogUnits, x, 4); }
  int ToPixelsY(int dialogUnits) const { return MulDiv(dialogUnits, y, 8); }
};

BaseUnits MeasureBaseUnits(const QFont &font);

} // namespace platform
