#pragma once

#include <string>

// "WHAT: reason" for a non-zero errno value, "WHAT" alone for 0 (a failure errno does not explain).
std::string DescribeFailure(const std::string &what, int error);
