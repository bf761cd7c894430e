/*
 * Copies each reported text onto one process-wide list that callers clear.
 */
#include "RecordedMessage.h"

std::vector<std::string> &RecordedMessages() {
  static std::vector<std::string> messages;
  return messages;
}

void RecordMessage(const char *text) { RecordedMessages().emplace_back(text); }
