/*
 * Turns a printf-style call into one message box.
 */
#include "window/framework/ShowMessage.h"

#include "platform/Win32.h"

#include <cstdarg>
#include <cstdio>

void ShowMessage(const char *format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  // A negative result means formatting failed, leaving no text to rely on.
  if (std::vsnprintf(text, sizeof text, format, arguments) < 0) {
    text[0] = '\0';
  }
  va_end(arguments);
  MessageBoxA(nullptr, text, "デバッグ情報", MB_ICONINFORMATION);
}
