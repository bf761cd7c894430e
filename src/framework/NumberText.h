#pragma once

#include <cstdint>
#include <string_view>

// Number scanning with the C library's results and no undefined behaviour on any input,
// written for speed: the readers call these once per line of fonts of a megabyte.
// Each takes the text to scan as a view; scanning never goes past its end, and a zero
// character ends the text like the end of the view does.

struct ScannedNumber {
  bool converted = false;   // false when no digit could be read (the C function's "no conversion")
  int32_t value = 0;        // meaningful only when converted
  std::size_t consumed = 0; // characters used, leading white space included (0 when not converted)
};

// As sscanf's "%x" into a 32-bit int: skips white space, takes an optional sign and an optional
// 0x/0X prefix, then hexadecimal digits. The value is the low 32 bits of the C library's
// unsigned long result (which saturates at ULONG_MAX on overflow; a minus sign negates).
ScannedNumber ScanHex(std::string_view text);

// As sscanf's "%d" into a 32-bit int: the low 32 bits of the saturated long value.
ScannedNumber ScanDecimal(std::string_view text);

// As strtol(text, nullptr, 16) stored in a 32-bit int whose value is clamped to
// [INT32_MIN, INT32_MAX]. No digits gives 0.
int32_t ParseHexClamped(std::string_view text);

// As atoi: the low 32 bits of strtol(text, nullptr, 10) (which saturates at the range of long).
int32_t ParseAtoi(std::string_view text);

// As atof: strtod of the text (white space, sign, decimal or hexadecimal float, inf, nan).
double ParseAtof(std::string_view text);
