#pragma once

#include <cstring>
#include <string_view>

// Compares the first n characters of line and keyword pairwise. Returns keyword's character minus
// line's character (both as signed 8-bit values) at the first pair that differs, 0 when all n
// agree. It does not stop at a terminating zero by itself, so keyword must hold n non-zero
// characters; a shorter line then differs at its terminating zero at the latest.
int ComparePrefix(const char *line, const char *keyword, int n);

// Whether ComparePrefix(line, keyword, keyword's length) is 0, for a line held as a view: a line
// shorter than the keyword differs at its end, a longer one is compared in one go.
inline bool BeginsWithKeyword(std::string_view line, std::string_view keyword) {
  return line.size() >= keyword.size() &&
         std::memcmp(line.data(), keyword.data(), keyword.size()) == 0;
}
