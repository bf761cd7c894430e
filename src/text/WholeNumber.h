#pragma once

#include <optional>
#include <string>

// A whole number typed in decimal, from low to high: digits only, and no more of them than high
// has, so that no run of digits can overflow. Nothing for any other text.
std::optional<int> ParseWholeNumber(const std::string &text, int low, int high);
