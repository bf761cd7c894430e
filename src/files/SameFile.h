#pragma once

#include <string>

// True when both paths name one existing file, through links of either kind: writing one would
// overwrite the other.
bool IsSameFile(const std::string &a, const std::string &b);
