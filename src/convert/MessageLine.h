#pragma once

#include "messages/Message.h"

#include <string>

// The command line's name, which begins each of its lines on standard error.
inline constexpr const char *kProgramName = "fontrel-cli";

// A message as the command line says it, on one line without its line feed:
// "fontrel-cli: [warning: ]INPUT[:LINE]: TEXT", with the command line's advice on what to do
// where it has some, every name and text made safe for a terminal (SafeText).
std::string MessageLine(const Message &message);
