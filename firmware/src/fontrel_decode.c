/* UTF-8 and Shift_JIS text, one character at a time, never past the end given. */
#include "fontrel.h"

static uint8_t continues(const uint8_t *at, const char *end) {
  return at != (const uint8_t *)end && (*at & 0xC0) == 0x80;
}

/* Byte arithmetic only: on 8-bit chips a 16-bit shift by 6 is a loop. */
uint16_t fontrel_utf8_next(const char **text, const char *end) {
  const uint8_t *at = (const uint8_t *)*text;
  const uint8_t lead = *at++;
  uint8_t high;
  uint8_t low;
  uint16_t code = FONTREL_REPLACEMENT;

  if (lead < 0x80) {
    code = lead;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    if (continues(at, end)) {
      /* 110a bbcc 10dd eeee: 00000abb ccdd eeee; C0 and C1 start overlong forms. */
      low = (uint8_t)(lead << 6 | (*at++ & 0x3F));
      if (lead >= 0xC2)
        code = (uint16_t)((lead >> 2 & 0x07) << 8 | low);
    }
  } else if (lead >= 0xE0 && lead < 0xF0) {
    if (continues(at, end)) {
      high = (uint8_t)(lead << 4 | (*at >> 2 & 0x0F));
      low = (uint8_t)(*at++ << 6);
      if (continues(at, end)) {
        low = (uint8_t)(low | (*at++ & 0x3F));
        /* Overlong below U+0800; surrogates D800-DFFF. */
        if (high >= 0x08 && (high & 0xF8) != 0xD8)
          code = (uint16_t)((unsigned int)high << 8 | low);
      }
    }
  } else if (lead >= 0xF0 && lead < 0xF8) {
    /* Past the 16-bit range: taken whole, as one replacement. */
    uint8_t more = 3;
    while (more-- && continues(at, end))
      ++at;
  }
  *text = (const char *)at;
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
