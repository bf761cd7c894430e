/*
 * Measures a font's base units from the width of the alphabet and the font's height.
 */
#include "platform/DialogUnits.h"

#include <QFontMetrics>

namespace platform {

namespace {
constexpr const char *kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLetters = 52;
} // namespace

BaseUnits MeasureBaseUnits(const QFont &font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
  // Rounds to nearest: width 340 gives 366 / 52 = 7, not 6.
  return BaseUnits{(width + kLetters / 2) / kLetters, metrics.height()};
}

} // namespace platform
