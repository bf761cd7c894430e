/*
 * Parses pairs of numbers for panels and boxes; the three public functions differ in separator and
 * limits, and ParsePair does the matching.
 */
#include "convert/PanelValues.h"

#include "subset/TextRender.h"

#include <cstdint>
#include <regex>

namespace {

// Two whole numbers with a separator between them, each within [low, high].
std::optional<std::pair<int, int>> ParsePair(const std::string &text, const char *separator,
                                             int low, int high) {
  // Six digits at most keep std::stoi from overflowing. The separator becomes part of the pattern,
  // so a character with a meaning in regular expressions would need escaping.
  const std::regex pattern(std::string("(-?[0-9]{1,6})") + separator + "(-?[0-9]{1,6})");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) {
    return std::nullopt;
  }
  const int first = std::stoi(match[1]);
  const int second = std::stoi(match[2]);
  // As a panel size, "128x64" passes, while "0x64" fits the pattern but is refused here, as 0 is
  // below 1.
  if (first < low || first > high || second < low || second > high) {
    return std::nullopt;
  }
  return std::make_pair(first, second);
}

} // namespace

std::optional<std::pair<int, int>> ParsePanelSize(const std::string &text) {
  return ParsePair(text, "x", 1, kLargestPanelSide);
}

std::optional<std::pair<int, int>> ParsePanelPosition(const std::string &text) {
  return ParsePair(text, ",", INT16_MIN, INT16_MAX);
}

std::optional<std::pair<int, int>> ParseBoxSize(const std::string &text) {
  return ParsePair(text, "x", 1, kLargestBoxSide);
}
