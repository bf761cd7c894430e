/*
 * Subtracts the bytes pair by pair up to the first difference; 0x80 counts as -128.
 */
#include "text/ComparePrefix.h"

int ComparePrefix(const char *line, const char *keyword, int n) {
  for (int i = 0; i < n; ++i) {
    const int difference = static_cast<signed char>(keyword[i]) - static_cast<signed char>(line[i]);
    if (difference != 0) {
      return difference;
    }
  }
  return 0;
}
