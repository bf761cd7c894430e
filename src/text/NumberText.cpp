#include "text/NumberText.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// The C locale's isspace.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'z') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'Z') {
    return c - 'A' + 10;
  }
  return 99;
}

// An integer as the C library reads it: white space, sign, (for base 16) a 0x prefix, digits.
struct Magnitude {
  bool converted = false;
  bool negative = false;
  bool overflow = false; // beyond 64 bits
  uint64_t value = 0;
  std::size_t consumed = 0;
};

Magnitude ScanMagnitude(std::string_view text, int base) {
  // A zero character is neither white space, sign nor digit, so it ends the scan like the end of
  // a C string.
  Magnitude result;
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) {
    ++i;
  }
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    result.negative = text[i] == '-';
    ++i;
  }
  if (base == 16 && i < text.size() && text[i] == '0') {
    // The scanf family takes the whole prefix even when no digit follows it; the "0" is then
    // the number.
    result.converted = true;
    ++i;
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
      ++i;
    }
  }
  const uint64_t limit = std::numeric_limits<uint64_t>::max() / static_cast<uint64_t>(base);
  const int lastDigit = static_cast<int>(std::numeric_limits<uint64_t>::max() % base);
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit >= base) {
      break;
    }
    result.converted = true;
    if (result.value > limit || (result.value == limit && digit > lastDigit)) {
      result.overflow = true;
    } else {
      result.value = result.value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
  }
  if (result.converted) {
    result.consumed = i;
  }
  return result;
}

// strtoul's result: saturated at the maximum, a minus sign negating the magnitude.
uint64_t AsUnsignedLong(const Magnitude &m) {
  if (m.overflow) {
    return std::numeric_limits<uint64_t>::max();
  }
  return m.negative ? 0 - m.value : m.value;
}

// strtol's result: saturated at both ends of the range.
int64_t AsLong(const Magnitude &m) {
  constexpr uint64_t kMaxPositive = std::numeric_limits<int64_t>::max();
  if (m.negative) {
    if (m.overflow || m.value > kMaxPositive) {
      return std::numeric_limits<int64_t>::min();
    }
    return -static_cast<int64_t>(m.value);
  }
  if (m.overflow || m.value > kMaxPositive) {
    return std::numeric_limits<int64_t>::max();
  }
  return static_cast<int64_t>(m.value);
}

int32_t Low32Bits(uint64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

} // namespace

ScannedNumber ScanHexInGeneral(std::string_view text) {
  const Magnitude m = ScanMagnitude(text, 16);
  if (!m.converted) {
    return {};
  }
  return {true, Low32Bits(AsUnsignedLong(m)), m.consumed};
}

ScannedNumber ScanDecimalInGeneral(std::string_view text) {
  const Magnitude m = ScanMagnitude(text, 10);
  if (!m.converted) {
    return {};
  }
  return {true, Low32Bits(static_cast<uint64_t>(AsLong(m))), m.consumed};
}

int32_t ParseHexClamped(std::string_view text) {
  const Magnitude m = ScanMagnitude(text, 16);
  if (!m.converted) {
    return 0;
  }
  const int64_t value = AsLong(m);
  if (value < std::numeric_limits<int32_t>::min()) {
    return std::numeric_limits<int32_t>::min();
  }
  if (value > std::numeric_limits<int32_t>::max()) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

int32_t ParseAtoi(std::string_view text) {
  const Magnitude m = ScanMagnitude(text, 10);
  return m.converted ? Low32Bits(static_cast<uint64_t>(AsLong(m))) : 0;
}

double ParseAtof(std::string_view text) {
  // Always the C locale's decimal point, whatever locale the application has set.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string terminated(text.substr(0, text.find('\0')));
  return strtod_l(terminated.c_str(), nullptr, cLocale);
}
