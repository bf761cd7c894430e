#include "codes/FontCodeOfUnicode.h"

namespace {

constexpr uint32_t kYenSign = 0xA5;
constexpr uint32_t kOverline = 0x203E;
constexpr uint32_t kFirstHalfWidthKatakana = 0xFF61; // ｡, code a1
constexpr uint32_t kLastHalfWidthKatakana = 0xFF9F;  // ﾟ, code df
constexpr int32_t kKatakanaCodeOffset = 0xFF61 - 0xA1;

} // namespace

std::optional<int32_t> FontCodeOfUnicode(uint32_t unicode) {
  // Printable ASCII keeps its code: firmware that sends a backslash or a tilde means 5c and 7e.
  if (unicode >= 0x20 && unicode <= 0x7E) {
    return static_cast<int32_t>(unicode);
  }
  if (unicode == kYenSign) {
    return 0x5C;
  }
  if (unicode == kOverline) {
    return 0x7E;
  }
  if (unicode >= kFirstHalfWidthKatakana && unicode <= kLastHalfWidthKatakana) {
    return static_cast<int32_t>(unicode) - kKatakanaCodeOffset;
  }
  return std::nullopt;
}
