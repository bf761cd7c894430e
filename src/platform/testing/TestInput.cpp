// Input for tests, delivered as Qt delivers the user's: key events to the focused control, on to
// the dialog when the control does not use them; and the pixels a window shows.

#include "platform/testing/TestInput.h"
#include "platform/Dialog.h"
#include "platform/Text.h"
#include "platform/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace testseam {

namespace {

// Null for a dialog without a host and for an unknown id; the callers below then do nothing.
QWidget *ControlOf(Dialog &dialog, int controlId) {
  Window::Host *host = dialog.host();
  if (host == nullptr) {
    return nullptr;
  }
  auto found = host->controls.find(controlId);
  return found != host->controls.end() ? found->second : nullptr;
}

// sendEvent handles each event before it returns. Qt passes a key press that the widget ignores on
// to its parent, which is how it gets to the host's keyPressEvent.
void SendKey(QWidget &widget, int key, const QString &text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

} // namespace

void PressKey(Dialog &dialog, int controlId, Key key) {
  QWidget *control = ControlOf(dialog, controlId);
  if (control == nullptr) {
    return;
  }
  // EnterCommandId looks at the focused widget, so the focus decides which command Enter gives.
  control->setFocus();
  if (key == Key::Enter) {
    SendKey(*control, Qt::Key_Return, QStringLiteral("\r"));
  } else {
    SendKey(*control, Qt::Key_Escape, QStringLiteral("\x1b"));
  }
}

void TypeText(Dialog &dialog, int controlId, const std::string &text) {
  QWidget *control = ControlOf(dialog, controlId);
  if (control == nullptr) {
    return;
  }
  control->setFocus();
  // Going by code points sends a character outside the 16-bit range as one event with both its
  // surrogates, not as two halves. Key code 0 leaves the text to carry the input.
  for (const uint codePoint : platform::FromUtf8(text).toUcs4()) {
    SendKey(*control, 0, QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1));
  }
}

void ClickButton(Dialog &dialog, int controlId) {
  // The cast also gives null for a missing control or one that is not a button.
  if (auto *button = qobject_cast<QAbstractButton *>(ControlOf(dialog, controlId))) {
    button->click();
  }
}

void ClickCloseBox(Window &window) {
  if (window.host() != nullptr) {
    QCloseEvent close;
    QApplication::sendEvent(window.host(), &close);
  }
}

COLORREF WindowPixel(const Window &window, int x, int y) {
  const Window::Host *host = window.host();
  if (host == nullptr || !host->surface.valid(x, y)) {
    return CLR_INVALID;
  }
  // The two formats order their channels differently: the QRgb 0xFFFF8000 becomes the COLORREF
  // 0x000080FF.
  const QRgb pixel = host->surface.pixel(x, y);
  return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace testseam
