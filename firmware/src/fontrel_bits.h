/* Where a pixel lands in a byte, in the panel's layout: one answer for the drawing and for the
   glyphs the library makes itself. */
#ifndef FONTREL_BITS_H
#define FONTREL_BITS_H

#include "fontrel.h"

#if FONTREL_LAYOUT == FONTREL_ROWS
/* Column c of a row's byte is bit 7 - c. A glyph row's byte moved right by `shift` columns: its
   byte times 0x100 >> shift (0x80 >> shift, an 8-bit multiply, then doubled) puts the part in
   the panel's byte it starts in into the high byte, the rest, for the next byte, into the low
   one. */
#define FONTREL_COLUMN_BIT(column) ((uint8_t)(0x80u >> (column)))
typedef uint8_t fontrel_row_factor;
#define FONTREL_ROW_FACTOR(shift) ((fontrel_row_factor)(0x80u >> (shift)))
#define FONTREL_ROW_PRODUCT(byte, factor) ((uint16_t)((uint16_t)((byte) * (factor)) << 1))
#define FONTREL_THIS_PART(product) ((uint8_t)((product) >> 8))
#define FONTREL_NEXT_PART(product) ((uint8_t)(product))
/* The bits of a byte for its columns 0 to `last`. */
#define FONTREL_COLUMNS_TO(last) ((uint8_t)(0xFF00u >> ((last) + 1)))
#elif FONTREL_LAYOUT == FONTREL_ROWS_LSB
/* Column c of a row's byte is bit c. Moved right by `shift` columns: its byte times 1 << shift
   keeps the part in the byte it starts in in the low byte, the rest in the high byte. */
#define FONTREL_COLUMN_BIT(column) ((uint8_t)(1u << (column)))
typedef uint8_t fontrel_row_factor;
#define FONTREL_ROW_FACTOR(shift) ((fontrel_row_factor)(1u << (shift)))
#define FONTREL_ROW_PRODUCT(byte, factor) ((uint16_t)((byte) * (factor)))
#define FONTREL_THIS_PART(product) ((uint8_t)(product))
#define FONTREL_NEXT_PART(product) ((uint8_t)((product) >> 8))
#define FONTREL_COLUMNS_TO(last) ((uint8_t)(0xFFu >> (7 - (last))))
#elif FONTREL_BIT_ORDER_MSB_TOP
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

#if FONTREL_IN_ROWS
/* Each glyph's rows begin on a byte: glyph i from starts[i] rounded up to a multiple of 8. Its
   bytes begin `columns` (a multiple of 8) past its array's first glyph's: a step of
   FONTREL_GLYPH_STEP bytes (its height) for each 8. */
#define FONTREL_GLYPH_START(start) ((uint16_t)(((start) + 7u) & ~7u))
#define FONTREL_GLYPH_STEP(height) (height)
#define FONTREL_GLYPH_STEPS(columns) ((columns) >> 3)
#else
/* Glyph i from starts[i]; its bytes begin `columns` past its array's first glyph's, a step of
   its pages for each. */
#define FONTREL_GLYPH_START(start) (start)
#define FONTREL_GLYPH_STEP(height) ((uint8_t)((uint8_t)((height) + 7u) >> 3))
#define FONTREL_GLYPH_STEPS(columns) (columns)
#endif

#endif
