#pragma once

// The Qt side of start-up and the fonts every window shares.

#include <QFont>

namespace platform {

// Makes the dialog font resolve to its metric twin and gives Qt's own dialogs (file dialog,
// message boxes) the dialog font. Needs a running QApplication.
void ConfigureWindowSystem();

// The template font at 96 dots per inch, whatever the screen says: dialog units then come out
// the same on every display, the offscreen one included.
QFont DialogFont(const char *family, int pointSize);

// The default font of device contexts: the dialog font without antialiasing, so text pixels are
// plain black on the background.
QFont SystemFont();

// The message loop of RunApplication ends once the main window is destroyed.
void PostQuitMessage();
bool QuitMessagePosted();
void ClearQuitMessage();

} // namespace platform
