/*
 * Writes character codes as lower-case hexadecimal without a prefix, and folds runs of
 * neighbouring codes into ranges.
 */
#include "cli/CodeRanges.h"

#include <cstdio>

std::string HexCode(int32_t code) {
  char text[16];
  // The cast makes a negative code print as its 32-bit pattern, -1 as "ffffffff"; eight digits and
  // the terminator fit the buffer.
  std::snprintf(text, sizeof text, "%x", static_cast<uint32_t>(code));
  return text;
}

std::vector<std::string> CodeRangeTexts(const std::vector<int32_t> &codes) {
  std::vector<std::string> ranges;
  std::size_t start = 0;
  while (start < codes.size()) {
    std::size_t end = start;
    // Expects ascending codes. A step of 0 or 1 extends the run, so duplicates vanish: 32, 33, 33,
    // 35 gives "20-21" and "23". The subtraction is done in 64 bits so that distant codes cannot
    // overflow it.
    while (end + 1 < codes.size() && static_cast<int64_t>(codes[end + 1]) - codes[end] <= 1) {
      ++end;
    }
    ranges.push_back(codes[end] == codes[start]
                         ? HexCode(codes[start])
                         : HexCode(codes[start]) + "-" + HexCode(codes[end]));
    start = end + 1;
  }
  return ranges;
}
