#pragma once

#include <string>
#include <vector>

// The parameter-file reader's reports, in order, kept instead of shown.
std::vector<std::string> &RecordedMessages();
void RecordMessage(const char *text);
