#pragma once

// Push buttons as the original platform draws them: the label may use the whole button but a
// margin of kButtonTextMargin pixels each side, and a label wider than that is drawn condensed
// just enough to fit, never cut.

#include <QFont>
#include <QString>

class QPushButton;

namespace platform {

inline constexpr int kButtonTextMargin = 3;

// Gives button the drawing above.
void UseButtonStyle(QPushButton &button);

// font, or font condensed (QFont::setStretch) as little as lets text fit in width pixels.
QFont FontFitting(const QFont &font, const QString &text, int width);

} // namespace platform
