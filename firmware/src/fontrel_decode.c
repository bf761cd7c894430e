/* UTF-8 and Shift_JIS text, one character at a time, never past the end given. */
#include "fontrel.h"

/* Byte arithmetic only: on 8-bit chips a 16-bit shift by 6 is a loop. */
uint16_t fontrel_utf8_next(const char **text, const char *end) {
  const uint8_t *at = (const uint8_t *)*text;
  const uint8_t lead = *at++;
  /* The continuation bytes the lead byte announces: none for a stray continuation byte or a
     byte no sequence starts with; a 4-byte sequence, past the 16-bit range, is taken whole as
     one replacement. */
  const uint8_t more = lead >= 0xF8   ? 0
                       : lead >= 0xF0 ? 3
                       : lead >= 0xE0 ? 2
                       : lead >= 0xC0 ? 1
                                      : 0;
  /* The value so far, high and low byte: the lead byte's bits, then 6 from each continuation. */
  uint8_t high = 0;
  uint8_t low = (uint8_t)(lead & (more == 1 ? 0x1F : 0x0F));
  uint8_t taken = 0;
  uint16_t code = FONTREL_REPLACEMENT;

  if (lead < 0x80) {
    *text = (const char *)at;
    return lead;
  }
  for (; taken < more && at != (const uint8_t *)end && (*at & 0xC0) == 0x80; ++taken) {
    high = (uint8_t)(high << 6 | low >> 2);
    low = (uint8_t)(low << 6 | (*at++ & 0x3F));
  }
  /* C0 and C1 start overlong forms, as 3-byte values below U+0800 are; D800-DFFF are
     surrogates. */
  if (taken == more &&
      ((more == 1 && lead >= 0xC2) || (more == 2 && high >= 0x08 && (high & 0xF8) != 0xD8)))
    code = (uint16_t)((unsigned int)high << 8 | low);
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

/* A character of text in program memory: its bytes, at most the four a sequence takes and none
   at or past the end, copied out and decoded as from RAM. */
static uint16_t next_from_program(const char **text, const char *end,
                                  uint16_t (*next)(const char **text, const char *end)) {
  /* Zeroed: an optimising compiler cannot see that a call never comes at the end of the text. */
  char bytes[4] = {0, 0, 0, 0};
  const char *at = bytes;
  uint8_t count = 0;
  uint16_t code;
  for (; count < sizeof bytes && *text + count != end; ++count)
    bytes[count] = (char)FONTREL_PGM_BYTE(*text + count);
  code = next(&at, bytes + count);
  *text += at - bytes;
  return code;
}

uint16_t fontrel_utf8_next_P(const char **text, const char *end) {
  return next_from_program(text, end, fontrel_utf8_next);
}

uint16_t fontrel_sjis_next_P(const char **text, const char *end) {
  return next_from_program(text, end, fontrel_sjis_next);
}
