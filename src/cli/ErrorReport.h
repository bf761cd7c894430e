#pragma once

#include "convert/MessageLine.h"
#include "files/FailureText.h"
#include "messages/Message.h"

#include <string>

// Prints "fontrel-cli: SUBJECT: MESSAGE" on standard error, both through SafeText: they may
// hold file and glyph names.
void ReportError(const std::string &subject, const std::string &message);

// A wrong command line: the problem (through SafeText) in one line and where to look, on standard
// error. command is the command it concerns, or empty. Returns kExitUsage.
int UsageError(const std::string &command, const std::string &problem);

// Prints each message on its line of standard error, as MessageLine words it.
void PrintMessages(const Messages &messages);
