/*
 * Turns codes into hexadecimal text and reads such text back. The range functions build on the
 * single-code ones, so a range follows their digits and limits.
 */
#include "codes/CodeText.h"

#include <charconv>
#include <cstdio>

std::string HexCode(int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<uint32_t>(code));
  return text;
}

std::string UnicodeCode(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", code);
  return text;
}

std::vector<std::string> CodeRangeTexts(const std::vector<int32_t> &codes) {
  std::vector<std::string> ranges;
  std::size_t start = 0;
  while (start < codes.size()) {
    std::size_t end = start;
    // The difference is taken in 64 bits because two int32_t codes can lie further apart than
    // int32_t holds. Allowing 0 lets repeats through: 20, 21, 21, 22 gives "20-22".
    while (end + 1 < codes.size() && static_cast<int64_t>(codes[end + 1]) - codes[end] <= 1) {
      ++end;
    }
    // Values are compared, not positions, so a1 given twice reads "a1" and not "a1-a1".
    ranges.push_back(codes[end] == codes[start]
                         ? HexCode(codes[start])
                         : HexCode(codes[start]) + "-" + HexCode(codes[end]));
    start = end + 1;
  }
  return ranges;
}

std::optional<int32_t> ParseHexCode(const std::string &text) {
  const std::size_t start = text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0 ? 2 : 0;
  const char *begin = text.data() + start;
  const char *end = text.data() + text.size();
  int32_t code = 0;
  const auto [stop, error] = std::from_chars(begin, end, code, 16);
  // from_chars takes a minus sign, hence the check for negative codes; "30g" stops before the end
  // and "0x" leaves no digits.
  if (begin == end || error != std::errc() || stop != end || code < 0) {
    return std::nullopt;
  }
  return code;
}

std::optional<std::pair<int32_t, int32_t>> ParseHexRange(const std::string &text) {
  const std::size_t dash = text.find('-');
  const std::optional<int32_t> first = ParseHexCode(text.substr(0, dash));
  const std::optional<int32_t> last =
      dash == std::string::npos ? first : ParseHexCode(text.substr(dash + 1));
  if (!first || !last || *first > *last) {
    return std::nullopt;
  }
  return std::make_pair(*first, *last);
}
