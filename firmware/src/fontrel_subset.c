/* Glyphs of a subset font in program memory, found by Unicode value. */
#include "fontrel.h"
#include "fontrel_bits.h"

#if FONTREL_FAR_FLASH
/* The arrays by their full addresses, read with elpm. */
typedef fontrel_far_address words_address;
typedef fontrel_far_address bytes_address;
#define CODES(font) ((font)->far(FONTREL_FAR_CODES))
#define STARTS(font) ((font)->far(FONTREL_FAR_STARTS))
#define CHUNK(font, chunk) ((font)->far((uint16_t)(FONTREL_FAR_CHUNKS + (chunk))))
#define ENTRY(words, i) ((words) + 2u * (i))
#define ENTRY_INDEX(at, words) ((uint16_t)((at) - (words)) >> 1)
#define WORD_AT(address) FONTREL_FAR_WORD(address)

/* A glyph's bytes at `address`: drawn from there when they lie below 64 KB, as any program memory
   is read, or else copied out into the glyph's buffer. */
static void take_far(fontrel_glyph *glyph, fontrel_far_address address) {
  const uint16_t bytes = (uint16_t)(FONTREL_GLYPH_STEPS(FONTREL_GLYPH_START(glyph->width)) *
                                    FONTREL_GLYPH_STEP(glyph->height));
  uint16_t i;

  if (address + bytes <= 0x10000ul) {
    glyph->bits = (const uint8_t *)(uint16_t)address;
    glyph->in_program_memory = 1;
    return;
  }
  /* A subset's glyphs are at most FONTREL_MAX_WIDTH wide; taller ones are cut, as drawn. */
  for (i = 0; i < bytes && i < FONTREL_GLYPH_BUFFER_BYTES; ++i)
    glyph->buffer[i] = FONTREL_FAR_BYTE(address + i);
  glyph->bits = glyph->buffer;
  glyph->in_program_memory = 0;
}
#else
/* The codes and starts as arrays of words; byte addresses for the lookup's halving steps, which
   are entry counts times two, taken as they are. */
typedef const uint16_t *words_address;
typedef const uint8_t *bytes_address;
#define CODES(font) ((font)->codes)
#define STARTS(font) ((font)->starts)
#define CHUNK(font, chunk) FONTREL_PGM_POINTER((font)->chunks + (chunk))
#define ENTRY(words, i) ((words) + (i))
#define ENTRY_INDEX(at, words) ((uint16_t)((const uint16_t *)(at) - (words)))
#define WORD_AT(address) FONTREL_PGM_WORD(address)
#endif

uint8_t fontrel_subset_find(const fontrel_subset *font, uint16_t code, fontrel_glyph *glyph) {
  const words_address codes = CODES(font);
  bytes_address at = (bytes_address)codes;
  words_address starts;
  uint16_t step = font->step;
  uint16_t index;
  uint16_t start;
  uint8_t bytes_per_step;

  if (step == 0)
    return 0;
  /* The last entry not above the code is in the count entries from `at`; the first step narrows
     them to `step` entries, each next one halves them. */
  index = (uint16_t)(font->count - step);
  if (WORD_AT(ENTRY(codes, index)) <= code)
    at += 2u * index;
  for (; step > 1; step >>= 1) {
    if (WORD_AT(at + step) <= code)
      at += step;
  }
  if (WORD_AT(at) != code)
    return 0;
  index = ENTRY_INDEX(at, codes);
  starts = STARTS(font);
  start = FONTREL_GLYPH_START(WORD_AT(ENTRY(starts, index)));
  glyph->width = (uint8_t)(WORD_AT(ENTRY(starts, index + 1)) - start);
  glyph->height = font->height;
  bytes_per_step = FONTREL_GLYPH_STEP(font->height);
  /* Each array begins with the first column of its first glyph; starts are counted modulo 65536,
     and so is this difference. */
  start = (uint16_t)(start - FONTREL_GLYPH_START(
                                 WORD_AT(ENTRY(starts, index & ~(FONTREL_SUBSET_CHUNK - 1)))));
#if FONTREL_FAR_FLASH
  take_far(glyph, CHUNK(font, index >> 8) + (uint32_t)FONTREL_GLYPH_STEPS(start) * bytes_per_step);
#else
  glyph->in_program_memory = 1;
  glyph->bits = CHUNK(font, index >> 8) + FONTREL_GLYPH_STEPS(start) * bytes_per_step;
#endif
  return 1;
}
