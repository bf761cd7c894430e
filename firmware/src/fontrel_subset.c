/* Glyphs of a subset font in program memory, found by Unicode value. */
#include "fontrel.h"

uint8_t fontrel_subset_find(const fontrel_subset *font, uint16_t code, fontrel_glyph *glyph) {
  const uint16_t *const codes = font->codes;
  const uint16_t *at = codes;
  uint16_t n = font->count;
  uint16_t index;
  uint16_t start;
  uint8_t pages;

  if (n == 0)
    return 0;
  /* Narrows [at, at + n) down to the last entry not above the code. */
  while (n > 1) {
    const uint16_t half = n >> 1;
    if (FONTREL_PGM_WORD(at + half) <= code)
      at += half;
    n = (uint16_t)(n - half);
  }
  if (FONTREL_PGM_WORD(at) != code)
    return 0;
  index = (uint16_t)(at - codes);
  at = font->starts + index;
  start = FONTREL_PGM_WORD(at);
  glyph->width = (uint8_t)(FONTREL_PGM_WORD(at + 1) - start);
  glyph->height = font->height;
  pages = (uint8_t)((uint8_t)(font->height + 7u) >> 3);
  glyph->in_program_memory = 1;
  /* Each array begins with the first column of its first glyph. */
  start =
      (uint16_t)(start - FONTREL_PGM_WORD(font->starts + (index & ~(FONTREL_SUBSET_CHUNK - 1))));
  glyph->bits = FONTREL_PGM_POINTER(font->chunks + (index >> 8)) + start * pages;
  return 1;
}
