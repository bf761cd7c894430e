#include "subset/StrictUtf8.h"

extern "C" {
#include "fontrel.h"
}

#include <cstring>

namespace {

// The chip's decoder stops at U+FFFF and takes a four-byte sequence whole as one replacement;
// the values past it are checked here. 0 when the sequence is not well formed.
uint32_t FourByteCode(const char *bytes, const char *end) {
  const auto *at = reinterpret_cast<const uint8_t *>(bytes);
  if (end - bytes < 4 || at[0] < 0xF0 || at[0] > 0xF4) {
    return 0;
  }
  uint32_t code = at[0] & 0x07u;
  for (int i = 1; i < 4; ++i) {
    if ((at[i] & 0xC0) != 0x80) {
      return 0;
    }
    code = code << 6 | (at[i] & 0x3Fu);
  }
  return code >= 0x10000 && code <= 0x10FFFF ? code : 0;
}

} // namespace

// The chip's own decoder, so that both agree on every character up to U+FFFF.
bool NextUtf8Character(const char *&text, const char *end, uint32_t &code) {
  const char *next = text;
  code = fontrel_utf8_next(&next, end);
  if (code == FONTREL_REPLACEMENT &&
      !(next - text == 3 && std::memcmp(text, "\xEF\xBF\xBD", 3) == 0)) {
    code = FourByteCode(text, end);
    if (code == 0) {
      return false;
    }
    next = text + 4;
  }
  text = next;
  return true;
}

bool IsUtf8(const char *bytes, const char *end) {
  uint32_t code = 0;
  while (bytes != end) {
    if (!NextUtf8Character(bytes, end, code)) {
      return false;
    }
  }
  return true;
}
