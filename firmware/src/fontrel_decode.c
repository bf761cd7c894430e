/* UTF-8 and Shift_JIS text, one character at a time, never past the end given. */
#include "fontrel.h"

uint16_t fontrel_utf8_next(const char **text, const char *end) {
  const uint8_t *at = (const uint8_t *)*text;
  const uint8_t lead = *at++;
  uint8_t continuations;
  uint16_t lowest;
  uint16_t code;

  if (lead < 0x80) {
    *text = (const char *)at;
    return lead;
  }
  if (lead >= 0xC0 && lead < 0xE0) {
    continuations = 1;
    lowest = 0x80;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    continuations = 2;
    lowest = 0x800;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    /* Past the 16-bit range: taken whole, drawn as one replacement. */
    continuations = 3;
    lowest = 0;
    code = 0;
  } else {
    /* A stray continuation byte, or a byte that starts nothing. */
    *text = (const char *)at;
    return FONTREL_REPLACEMENT;
  }
  for (; continuations; --continuations) {
    if (at == (const uint8_t *)end || (*at & 0xC0) != 0x80) {
      *text = (const char *)at;
      return FONTREL_REPLACEMENT;
    }
    code = (uint16_t)((unsigned int)code << 6 | (*at++ & 0x3Fu));
  }
  *text = (const char *)at;
  if (lead >= 0xF0 || code < lowest || (code >= 0xD800 && code < 0xE000))
    return FONTREL_REPLACEMENT;
  return code;
}

uint16_t fontrel_sjis_next(const char **text, const char *end) {
  const uint8_t *at = (const uint8_t *)*text;
  const uint8_t lead = *at++;
  uint8_t trail;

  *text = (const char *)at;
  if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)))
    return lead;
  if (at == (const uint8_t *)end)
    return FONTREL_REPLACEMENT;
  trail = *at;
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC)
    return FONTREL_REPLACEMENT;
  *text = (const char *)(at + 1);
  return (uint16_t)((unsigned int)lead << 8 | trail);
}
