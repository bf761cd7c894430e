#pragma once

#include "platform/Dialog.h"
#include "platform/WindowHost.h"

namespace platform {

// Makes the control as a child of the dialog's host, sending its clicks and edit changes to the
// dialog as WM_COMMAND notifications.
QWidget *MakeControl(Window::Host &host, const DialogControl &control);

// Text of any kind of control, and setting it (no notification of its own).
QString ControlText(const QWidget &control);
void SetControlText(QWidget &control, const QString &text);

} // namespace platform
