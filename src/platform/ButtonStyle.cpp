/*
 * Draws push button labels across nearly the whole button, condensing a label that is too wide.
 * The style widens the contents rectangle, and when the label is drawn it picks a font with
 * FontFitting for the rectangle it is given. All buttons share one style object.
 */
#include "platform/ButtonStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {

namespace {

// The narrowest a label is condensed to; a text that needs more is cut as Qt cuts it.
constexpr int kNarrowestStretch = 50;

class ButtonStyle : public QProxyStyle {
public:
  QRect subElementRect(SubElement element, const QStyleOption *option,
                       const QWidget *widget) const override {
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents) {
      return rect;
    }
    // Only the horizontal extent changes: a button 80 pixels wide leaves 74 for its label.
    return QRect(option->rect.left() + kButtonTextMargin, rect.top(),
                 option->rect.width() - 2 * kButtonTextMargin, rect.height());
  }

  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || button == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // The saved state confines the condensed font to this label.
    painter->save();
    painter->setFont(FontFitting(painter->font(), button->text, button->rect.width()));
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
  }
};

} // namespace

// One style for every button, owned by the application so that it outlives them.
void UseButtonStyle(QPushButton &button) {
  // QWidget::setStyle does not take ownership, hence the parent below. The QPointer turns null
  // when the application deletes the style, so a later application gets a new one.
  static QPointer<ButtonStyle> style;
  if (style.isNull()) {
    style = new ButtonStyle();
    style->setParent(QApplication::instance());
  }
  button.setStyle(style);
}

QFont FontFitting(const QFont &font, const QString &text, int width) {
  const int textWidth = QFontMetrics(font).horizontalAdvance(text);
  // The zero test also protects the division below.
  if (textWidth <= width || textWidth == 0) {
    return font;
  }
  QFont condensed = font;
  // Starts from the proportional guess, 75 for a text of 80 pixels in 60, then steps down because
  // real glyph widths need not scale exactly.
  for (int stretch = std::max(kNarrowestStretch, width * 100 / textWidth);
       stretch >= kNarrowestStretch; --stretch) {
    condensed.setStretch(stretch);
    if (QFontMetrics(condensed).horizontalAdvance(text) <= width) {
      return condensed;
    }
  }
  return condensed;
}

} // namespace platform
