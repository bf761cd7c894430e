#pragma once

#include <string>

inline constexpr const char *kProgramName = "fontrel-cli";

// Prints "fontrel-cli: SUBJECT: MESSAGE" on standard error.
void ReportError(const std::string &subject, const std::string &message);

// "WHAT: reason" for a non-zero errno value, "WHAT" alone for 0 (a failure errno does not explain).
std::string DescribeFailure(const std::string &what, int error);
