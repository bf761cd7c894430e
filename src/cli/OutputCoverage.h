#pragma once

#include "font/GlyphStore.h"

#include <cstdint>
#include <vector>

inline constexpr int32_t kHeaderFirstCode = 32;
inline constexpr int32_t kHeaderEndCode = 224; // one past the last code

// Which records each output file takes, found by walking the store exactly as its writer does,
// so that the answer holds for fonts with repeated or out-of-order codes too.
struct OutputCoverage {
  std::vector<bool> inHeader;   // per record
  std::vector<bool> inBinary;   // per record
  int headerBlankCodes = 0;     // codes written as 24 zero bytes
  int headerUnwrittenCodes = 0; // codes after the header's last line, not written at all
};

OutputCoverage FindOutputCoverage(const GlyphStore &store);
