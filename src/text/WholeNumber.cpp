/*
 * Checks length and digits before converting, then the range.
 */
#include "text/WholeNumber.h"

std::optional<int> ParseWholeNumber(const std::string &text, int low, int high) {
  // With high 100, "007" passes as 7 but "0007" is refused.
  const bool digits = !text.empty() && text.size() <= std::to_string(high).size() &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < low || value > high) {
    return std::nullopt;
  }
  return value;
}
