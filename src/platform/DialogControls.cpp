/*
 * Makes the Qt widget for each kind of template control and gives access to its text whatever its
 * type. Button clicks and edit changes are connected to lambdas that send WM_COMMAND to the host.
 * The host is both the widgets' parent and the context of the connections, so neither outlives it.
 */
#include "platform/DialogControls.h"

#include "platform/ButtonStyle.h"
#include "platform/Text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

// Without WS_TABSTOP a control is left out of Tab navigation but still takes the focus when
// clicked.
Qt::FocusPolicy FocusPolicyOf(const DialogControl &control) {
  return (control.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// The id is cut to 16 bits, so -1 arrives as 65535.
WPARAM Notification(int id, WORD code) { return MAKEWPARAM(static_cast<WORD>(id), code); }

QWidget *MakePushButton(Window::Host &host, const DialogControl &control) {
  auto *button = new QPushButton(FromUtf8(control.text), &host);
  // An auto-default button would become the default whenever it has the focus; here the template's
  // style decides.
  button->setAutoDefault(false);
  UseButtonStyle(*button);
  button->setDefault((control.style & BS_DEFPUSHBUTTON) != 0);
  button->setFocusPolicy(FocusPolicyOf(control));
  const int id = control.id;
  QObject::connect(button, &QPushButton::clicked, &host,
                   [&host, id] { host.Send(WM_COMMAND, Notification(id, BN_CLICKED), 0); });
  return button;
}

// Every change of the text, typed or set, is notified, as the platform's edit control does.
QWidget *MakeEdit(Window::Host &host, const DialogControl &control) {
  auto *edit = new QLineEdit(FromUtf8(control.text), &host);
  edit->setFocusPolicy(FocusPolicyOf(control));
  const int id = control.id;
  // Connected after the initial text is in place, so creating the control sends no EN_CHANGE.
  QObject::connect(edit, &QLineEdit::textChanged, &host,
                   [&host, id] { host.Send(WM_COMMAND, Notification(id, EN_CHANGE), 0); });
  return edit;
}

QWidget *MakeStatic(Window::Host &host, const DialogControl &control) {
  auto *label = new QLabel(FromUtf8(control.text), &host);
  // Otherwise Qt could take text that looks like markup for rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget *MakeGroupBox(Window::Host &host, const DialogControl &control) {
  return new QGroupBox(FromUtf8(control.text), &host);
}

} // namespace

QWidget *MakeControl(Window::Host &host, const DialogControl &control) {
  switch (control.kind) {
  case ControlKind::PushButton:
    return MakePushButton(host, control);
  case ControlKind::Edit:
    return MakeEdit(host, control);
  case ControlKind::Static:
    return MakeStatic(host, control);
  case ControlKind::GroupBox:
    return MakeGroupBox(host, control);
  }
  // Reached only when kind holds a value outside the enumeration.
  return nullptr;
}

QString ControlText(const QWidget &control) {
  if (const auto *edit = qobject_cast<const QLineEdit *>(&control)) {
    return edit->text();
  }
  if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
    return button->text();
  }
  if (const auto *label = qobject_cast<const QLabel *>(&control)) {
    return label->text();
  }
  if (const auto *group = qobject_cast<const QGroupBox *>(&control)) {
    return group->title();
  }
  return QString();
}

// Sends nothing itself, but a different text in an edit fires textChanged and so the EN_CHANGE
// connected in MakeEdit. Other widget types are left unchanged.
void SetControlText(QWidget &control, const QString &text) {
  if (auto *edit = qobject_cast<QLineEdit *>(&control)) {
    edit->setText(text);
  } else if (auto *button = qobject_cast<QAbstractButton *>(&control)) {
    button->setText(text);
  } else if (auto *label = qobject_cast<QLabel *>(&control)) {
    label->setText(text);
  } else if (auto *group = qobject_cast<QGroupBox *>(&control)) {
    group->setTitle(text);
  }
}

} // namespace platform
