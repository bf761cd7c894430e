// The number scanners against the C library functions whose results they promise.
#include "FuzzInput.h"
#include "text/NumberText.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Checks one scan against sscanf: both must agree on whether a number converted, on its value and
// on how many characters it took, and a failed scan must report zero consumed.
void CheckScan(const ScannedNumber &scanned, const char *text, const char *format) {
  int value = 0;
  int consumed = 0;
  // %n stores the count of characters read so far and is not part of sscanf's result, so 1 still
  // means the number itself converted.
  const std::string withCount = std::string(format) + "%n";
  const bool converted = std::sscanf(text, withCount.c_str(), &value, &consumed) == 1;
  FUZZ_CHECK(scanned.converted == converted);
  if (converted) {
    FUZZ_CHECK(scanned.value == value);
    FUZZ_CHECK(scanned.consumed == static_cast<std::size_t>(consumed));
  } else {
    FUZZ_CHECK(scanned.consumed == 0);
  }
}

// Where long has 64 bits, strtol returns values an int32_t cannot hold: FFFFFFFF gives 4294967295
// here, which becomes 2147483647 instead of wrapping to -1.
int32_t ClampedStrtol16(const char *text) {
  const long value = std::strtol(text, nullptr, 16);
  if (value < std::numeric_limits<int32_t>::min()) {
    return std::numeric_limits<int32_t>::min();
  }
  if (value > std::numeric_limits<int32_t>::max()) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const std::string_view view(reinterpret_cast<const char *>(data), size);
  // The C functions see the text up to its first zero character, as the scanners promise to.
  const std::string terminated(view);
  const char *text = terminated.c_str();

  CheckScan(ScanHex(view), text, "%x");
  CheckScan(ScanDecimal(view), text, "%d");
  FUZZ_CHECK(ParseHexClamped(view) == ClampedStrtol16(text));
  FUZZ_CHECK(ParseAtoi(view) == std::atoi(text));
  const double expected = std::atof(text);
  const double parsed = ParseAtof(view);
  // Comparing bytes tells -0.0 from 0.0 and lets a NaN match itself, which == would not.
  FUZZ_CHECK(std::memcmp(&expected, &parsed, sizeof parsed) == 0);
  return 0;
}
