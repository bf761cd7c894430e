/*
 * Splits the space left around an icon evenly on each axis.
 */
#include "window/KorvaneDlg/IconPosition.h"

// The + 1 puts an odd spare pixel before the icon: width 101 and icon 32 give 70 / 2 = 35.
IconPosition CentredIconPosition(const RECT &client, int iconWidth, int iconHeight) {
  return {(client.Width() - iconWidth + 1) / 2, (client.Height() - iconHeight + 1) / 2};
}
