/* Glyphs of a subset font in program memory, found by Unicode value. */
#include "fontrel.h"
#include "fontrel_bits.h"

uint8_t fontrel_subset_find(const fontrel_subset *font, uint16_t code, fontrel_glyph *glyph) {
  const uint16_t *const codes = font->codes;
  /* Byte addresses: the halving steps below are entry counts times two, taken as they are. */
  const uint8_t *at = (const uint8_t *)codes;
  uint16_t step = font->step;
  uint16_t index;
  uint16_t start;
  uint8_t bytes_per_step;

  if (step == 0)
    return 0;
  /* The last entry not above the code is in the count entries from `at`; the first step narrows
     them to `step` entries, each next one halves them. */
  index = (uint16_t)(font->count - step);
  if (FONTREL_PGM_WORD(codes + index) <= code)
    at += 2u * index;
  for (; step > 1; step >>= 1) {
    if (FONTREL_PGM_WORD(at + step) <= code)
      at += step;
  }
  if (FONTREL_PGM_WORD(at) != code)
    return 0;
  index = (uint16_t)((const uint16_t *)at - codes);
  start = FONTREL_GLYPH_START(FONTREL_PGM_WORD(font->starts + index));
  glyph->width = (uint8_t)(FONTREL_PGM_WORD(font->starts + index + 1) - start);
  glyph->height = font->height;
  bytes_per_step = FONTREL_GLYPH_STEP(font->height);
  glyph->in_program_memory = 1;
  /* Each array begins with the first column of its first glyph. */
  start = (uint16_t)(start - FONTREL_GLYPH_START(FONTREL_PGM_WORD(
                                 font->starts + (index & ~(FONTREL_SUBSET_CHUNK - 1)))));
  glyph->bits = FONTREL_PGM_POINTER(font->chunks + (index >> 8)) +
                FONTREL_GLYPH_STEPS(start) * bytes_per_step;
  return 1;
}
