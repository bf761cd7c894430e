/* The line-breaking rules table (fontrel_break_table.c) as the library reads it, inlined where a
   character is classed: the library's own header, not part of its interface. */
#ifndef FONTREL_BREAK_RULES_H
#define FONTREL_BREAK_RULES_H

#include "fontrel.h"

/* The classes of every value, in three parts looked up in at most three reads:
   - the pages: for each 256 values, four bits: their class when all of them have one, else
     FONTREL_MIXED + the number of the mixed page;
   - the blocks of each mixed page: for each 16 of its values, their class when all of them have
     one, else FONTREL_SPLIT + the number of the split block;
   - the sixteen classes of each split block, four bits each. */
enum {
  FONTREL_MIXED = 9,
  FONTREL_SPLIT = 16,
  FONTREL_PAGES_AT = 0,
  FONTREL_BLOCKS_AT = 128,
  FONTREL_CLASSES_AT = FONTREL_BLOCKS_AT + 6 * 16,
  FONTREL_SPLIT_BLOCKS = 34
};
extern const uint8_t FONTREL_PROGMEM
    fontrel_break_classes[FONTREL_CLASSES_AT + FONTREL_SPLIT_BLOCKS * 8];
/* Where a line may break between two classes: bit `after` of row `before`, the first eight rows
   without spaces between them, the last eight with. */
extern const uint8_t FONTREL_PROGMEM fontrel_break_pairs[16];

#if defined(__GNUC__)
#define FONTREL_INLINE __attribute__((always_inline)) inline
#else
#define FONTREL_INLINE inline
#endif

static inline uint8_t fontrel_class_of(uint16_t code) {
  const uint8_t high = (uint8_t)(code >> 8);
  const uint8_t low = (uint8_t)code;
  uint8_t entry = FONTREL_TABLE_BYTE(fontrel_break_classes, FONTREL_PAGES_AT + (high >> 1));
  /* A nibble's shift by 4 is a swap on AVR. */
  entry = high & 1 ? (uint8_t)(entry >> 4) : (uint8_t)(entry & 15u);
  if (entry < FONTREL_MIXED)
    return entry;
  entry = FONTREL_TABLE_BYTE(fontrel_break_classes,
                             FONTREL_BLOCKS_AT +
                                 (uint8_t)((uint8_t)(entry - FONTREL_MIXED) << 4 | low >> 4));
  if (entry < FONTREL_SPLIT)
    return entry;
  entry =
      FONTREL_TABLE_BYTE(fontrel_break_classes,
                         FONTREL_CLASSES_AT + (uint16_t)((uint8_t)(entry - FONTREL_SPLIT) << 3) +
                             (uint8_t)((low & 15u) >> 1));
  return low & 1 ? (uint8_t)(entry >> 4) : (uint8_t)(entry & 15u);
}

/* Bit c of a byte, for each c: a shift by a variable count is a loop on AVR. */
extern const uint8_t FONTREL_PROGMEM fontrel_break_bits[8];

static FONTREL_INLINE uint8_t fontrel_breaks(uint8_t before, uint8_t after, uint8_t spaced) {
  return (uint8_t)(FONTREL_TABLE_BYTE(fontrel_break_pairs, (spaced ? 8u : 0u) + (before & 7u)) &
                   FONTREL_TABLE_BYTE(fontrel_break_bits, after & 7u));
}

#endif
