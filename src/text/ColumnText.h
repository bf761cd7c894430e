#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Rows of two columns as text, a line each: two blanks, the first column padded to the widest of
// them and three blanks, then the second, wrapped at blanks to stay within width characters where
// it can, its further lines indented to its column.
std::string TwoColumnText(const std::vector<std::pair<std::string, std::string>> &rows,
                          std::size_t width);
