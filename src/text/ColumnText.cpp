/*
 * Measures the first column in one pass, then lays out the rows in a second.
 */
#include "text/ColumnText.h"

#include <algorithm>

std::string TwoColumnText(const std::vector<std::pair<std::string, std::string>> &rows,
                          std::size_t width) {
  std::size_t firstWidth = 0;
  for (const auto &row : rows) {
    firstWidth = std::max(firstWidth, row.first.size());
  }
  const std::string indent(2 + firstWidth + 3, ' ');
  std::string text;
  for (const auto &[first, second] : rows) {
    std::string line = "  " + first + std::string(firstWidth - first.size() + 3, ' ');
    std::size_t start = 0;
    while (start < second.size()) {
      std::size_t end = second.size();
      if (line.size() + (end - start) > width) {
        // The search begins one past the last character that fits, as a blank there is dropped
        // anyway: with room for 7, "one two three" breaks after "one two".
        const std::size_t blank = second.rfind(' ', start + (width - line.size()));
        // Without a blank in reach, the whole rest goes on this line, past the width.
        end = (blank == std::string::npos || blank <= start) ? end : blank;
      }
      text += line + second.substr(start, end - start) + "\n";
      line = indent;
      start = second.find_first_not_of(' ', end);
      start = start == std::string::npos ? second.size() : start;
    }
  }
  return text;
}
