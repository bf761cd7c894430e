/*
 * Decodes the text one character at a time, copying what can be shown and escaping the rest byte
 * by byte.
 */
#include "convert/SafeText.h"

#include "subset/StrictUtf8.h"

#include <cstdio>

namespace {

void AppendEscaped(std::string &out, const char *from, const char *to) {
  for (; from != to; ++from) {
    // Room for a backslash, x, two digits and the terminating null. Without the unsigned cast a
    // negative char would print as more than two digits.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(*from));
    out += escaped;
  }
}

} // namespace

std::string SafeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const char *at = text.data();
  const char *const end = at + text.size();
  while (at != end) {
    // NextUtf8Character moves at past the character, so its first byte is remembered here.
    const char *start = at;
    uint32_t code = 0;
    // This counts on a failed decode leaving at on the bad byte; decoding resumes at the byte
    // after it.
    if (!NextUtf8Character(at, end, code)) {
      AppendEscaped(out, at, at + 1);
      ++at;
    } else if (IsControlCharacter(code)) {
      // A C1 control takes two bytes: U+0085 comes out as \xC2\x85.
      AppendEscaped(out, start, at);
    } else {
      out.append(start, at);
    }
  }
  return out;
}
