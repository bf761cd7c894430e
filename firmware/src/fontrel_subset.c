/* Glyphs of a subset font in program memory, found by Unicode value. */
#include "fontrel.h"

uint8_t fontrel_subset_find(const fontrel_subset *font, uint16_t code, fontrel_glyph *glyph) {
  const uint16_t *codes = font->codes;
  uint16_t low = 0;
  uint16_t high = font->count;
  uint16_t start;
  uint16_t chunk_start;

  /* The first entry not below the code. */
  while (low < high) {
    const uint16_t middle = (uint16_t)((low + high) >> 1);
    if (FONTREL_PGM_WORD(codes + middle) < code)
      low = (uint16_t)(middle + 1);
    else
      high = middle;
  }
  if (low == font->count || FONTREL_PGM_WORD(codes + low) != code)
    return 0;
  start = FONTREL_PGM_WORD(font->starts + low);
  /* Each chunk array begins with the first column of its first glyph. */
  chunk_start = FONTREL_PGM_WORD(font->starts + (low >> font->chunk_shift << font->chunk_shift));
  glyph->width = (uint8_t)(FONTREL_PGM_WORD(font->starts + low + 1) - start);
  glyph->pages = (uint8_t)((font->height + 7) / 8);
  glyph->bits = FONTREL_PGM_POINTER(font->chunks + (low >> font->chunk_shift)) +
                (uint16_t)(start - chunk_start) * glyph->pages;
  glyph->in_program_memory = 1;
  return 1;
}
