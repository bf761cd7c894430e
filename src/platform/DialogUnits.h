#pragma once

// Dialog units to pixels, from the base units of the dialog font: x = du * baseX / 4,
// y = du * baseY / 8, where baseX is the average width of the 52 letters A-Z a-z and baseY the
// font's height.

#include <QFont>

namespace platform {

struct BaseUnits {
  int x = 0;
  int y = 0;
  int ToPixelsX(int dialogUnits) const { return dialogUnits * x / 4; }
  int ToPixelsY(int dialogUnits) const { return dialogUnits * y / 8; }
};

BaseUnits MeasureBaseUnits(const QFont &font);

} // namespace platform
