/*
 * Sets the application's font, builds fonts at a fixed resolution and keeps the process-wide quit
 * flag, which stays set until it is cleared. The font substitution is registered before the first
 * font that relies on it is made.
 */
#include "platform/WindowSystem.h"

#include <QApplication>

namespace platform {

namespace {
constexpr const char *kTemplateFontFamily = "ＭＳ Ｐゴシック";
constexpr const char *kTemplateFontTwin = "IPAPGothic";
constexpr int kTemplateFontPoints = 9;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
bool quitPosted = false;
} // namespace

void ConfigureWindowSystem() {
  QFont::insertSubstitution(QString::fromUtf8(kTemplateFontFamily),
                            QString::fromUtf8(kTemplateFontTwin));
  QApplication::setFont(DialogFont(kTemplateFontFamily, kTemplateFontPoints));
}

QFont DialogFont(const char *family, int pointSize) {
  QFont font(QString::fromUtf8(family ? family : kTemplateFontFamily));
  // Adding half the divisor rounds to the nearest pixel: 8 points are 10.67 pixels, and (768 + 36)
  // / 72 gives 11.
  font.setPixelSize((pointSize * kDotsPerInch + kPointsPerInch / 2) / kPointsPerInch);
  return font;
}

QFont SystemFont() {
  QFont font = DialogFont(kTemplateFontFamily, kTemplateFontPoints);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void PostQuitMessage() { quitPosted = true; }
bool QuitMessagePosted() { return quitPosted; }
void ClearQuitMessage() { quitPosted = false; }

} // namespace platform
