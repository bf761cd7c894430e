#pragma once

// Input as the user gives it and the pixels a window shows, for tests and benchmarks only: the
// program itself links none of this.

#include "platform/Win32.h"

#include <string>

class Dialog;

namespace testseam {

// A pixel of a window's client area as last painted (0x00BBGGRR), CLR_INVALID outside it.
COLORREF WindowPixel(const Window &window, int x, int y);

// Input as the user gives it. A key goes to the control (which takes the focus first), and on to
// the dialog when the control does not use it; text is typed one character at a time.
enum class Key { Enter, Escape };
void PressKey(Dialog &dialog, int controlId, Key key);
void TypeText(Dialog &dialog, int controlId, const std::string &text);
void ClickButton(Dialog &dialog, int controlId);
void ClickCloseBox(Window &window);

} // namespace testseam
