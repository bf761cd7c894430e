#pragma once

#include <string>
#include <vector>

// The texts ShowMessage was asked to show, in order, instead of message boxes.
std::vector<std::string> &RecordedMessages();
