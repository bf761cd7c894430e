// ShowMessage for the fuzz targets: formats the text as the framework does and keeps it.
#include "RecordedMessage.h"

#include "framework/ShowMessage.h"

#include <cstdarg>
#include <cstdio>

std::vector<std::string> &RecordedMessages() {
  static std::vector<std::string> messages;
  return messages;
}

void ShowMessage(const char *format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  RecordedMessages().emplace_back(text);
}
