#pragma once

#include <array>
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

// The value of a hexadecimal digit character, kNotADigit for every other character.
inline constexpr uint8_t kNotADigit = 0xFF;
inline constexpr std::array<uint8_t, 256> kHexDigitValue = [] {
  std::array<uint8_t, 256> values{};
  for (int c = 0; c < 256; ++c) {
    values[c] = c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
                : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
                : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
                                       : kNotADigit;
  }
  return values;
}();

// The full scanners, for any text.
ScannedNumber ScanHexInGeneral(std::string_view text);
ScannedNumber ScanDecimalInGeneral(std::string_view text);

// As sscanf's "%x" into a 32-bit int: skips white space, takes an optional sign and an optional
// 0x/0X prefix, then hexadecimal digits. The value is the low 32 bits of the C library's
// unsigned long result (which saturates at ULONG_MAX on overflow; a minus sign negates).
inline ScannedNumber ScanHex(std::string_view text) {
  // Inline: blanks, then up to 16 digits (no overflow), not "0" before an x.
  const char *const begin = text.data();
  const char *const end = begin + text.size();
  const char *p = begin;
  while (p != end && *p == ' ') {
    ++p;
  }
  const char *const first = p;
  uint32_t value = 0;
  for (uint8_t digit; p != end && (digit = kHexDigitValue[static_cast<uint8_t>(*p)]) != kNotADigit;
       ++p) {
    value = value << 4 | digit;
  }
  if (p == first || p - first > 16 ||
      (p == first + 1 && *first == '0' && p != end && (*p == 'x' || *p == 'X'))) {
    return ScanHexInGeneral(text);
  }
  return {true, static_cast<int32_t>(value), static_cast<std::size_t>(p - begin)};
}

// As sscanf's "%d" into a 32-bit int: the low 32 bits of the saturated long value.
inline ScannedNumber ScanDecimal(std::string_view text) {
  // Inline: blanks, then up to 9 digits (no overflow).
  const char *const begin = text.data();
  const char *const end = begin + text.size();
  const char *p = begin;
  while (p != end && *p == ' ') {
    ++p;
  }
  const char *const first = p;
  uint32_t value = 0;
  for (unsigned digit; p != end && (digit = static_cast<unsigned>(*p - '0')) < 10; ++p) {
    value = value * 10 + digit;
  }
  if (p == first || p - first > 9) {
    return ScanDecimalInGeneral(text);
  }
  return {true, static_cast<int32_t>(value), static_cast<std::size_t>(p - begin)};
}

// As strtol(text, nullptr, 16) stored in a 32-bit int whose value is clamped to
// [INT32_MIN, INT32_MAX]. No digits gives 0.
int32_t ParseHexClamped(std::string_view text);

// As atoi: the low 32 bits of strtol(text, nullptr, 10) (which saturates at the range of long).
int32_t ParseAtoi(std::string_view text);

// As atof: strtod of the text (white space, sign, decimal or hexadecimal float, inf, nan).
double ParseAtof(std::string_view text);
