#pragma once

#include "files/FailureText.h"

#include <string>

inline constexpr const char *kProgramName = "fontrel-cli";

// Prints "fontrel-cli: SUBJECT: MESSAGE" on standard error.
void ReportError(const std::string &subject, const std::string &message);
