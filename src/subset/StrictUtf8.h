#pragma once

#include <cstdint>

// Takes one well-formed UTF-8 character from text (never reading at or past end) into code and
// moves text past it. False, text unmoved, when the bytes there are none: a stray or missing
// continuation byte, an overlong form, a surrogate, or a value past U+10FFFF.
bool NextUtf8Character(const char *&text, const char *end, uint32_t &code);

// Whether all of bytes is well-formed UTF-8.
bool IsUtf8(const char *bytes, const char *end);

// C0 controls, DEL and C1 controls: characters with no glyph, which a terminal may act on.
inline bool IsControlCharacter(uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}
