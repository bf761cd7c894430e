/* Where a row of a page lands in a byte, in the page buffer's bit order: one answer for the
   drawing and for the glyphs the library makes itself. */
#ifndef FONTREL_BITS_H
#define FONTREL_BITS_H

#include "fontrel.h"

#if FONTREL_BIT_ORDER_MSB_TOP
/* Row r of a page is bit 7 - r. A band moved down by `shift` rows: its byte times
   0x100 >> shift puts the part in the page it starts in into the high byte. */
#define FONTREL_ROW_BIT(row) ((uint8_t)(0x80u >> (row)))
#define FONTREL_NEXT_ROW_BIT(bit) ((uint8_t)((bit) >> 1))
typedef uint16_t fontrel_factor;
#define FONTREL_FACTOR(shift) ((fontrel_factor)(0x100u >> (shift)))
#define FONTREL_UPPER_PART(product) ((uint8_t)((product) >> 8))
#define FONTREL_LOWER_PART(product) ((uint8_t)(product))
#else
/* Row r of a page is bit r. A band moved down by `shift` rows: its byte times 1 << shift keeps
   the part in the page it starts in in the low byte, the rest in the high byte. */
#define FONTREL_ROW_BIT(row) ((uint8_t)(1u << (row)))
#define FONTREL_NEXT_ROW_BIT(bit) ((uint8_t)((bit) << 1))
typedef uint8_t fontrel_factor;
#define FONTREL_FACTOR(shift) ((fontrel_factor)(1u << (shift)))
#define FONTREL_UPPER_PART(product) ((uint8_t)(product))
#define FONTREL_LOWER_PART(product) ((uint8_t)((product) >> 8))
#endif

#endif
