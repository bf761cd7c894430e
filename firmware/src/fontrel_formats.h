/* The file layouts of Fontrel's classic outputs, shared by the tool that writes them and the
   library that reads them. Every glyph is a 12-dot cell of column bytes, bit 7 the top row: the
   upper band (rows 0-7), then the lower band (rows 8-11 in bits 7-4). */
#ifndef FONTREL_FORMATS_H
#define FONTREL_FORMATS_H

#define FONTREL_CLASSIC_HEIGHT 12
#define FONTREL_CLASSIC_WIDTH 12
#define FONTREL_CLASSIC_HALF_WIDTH 6
#define FONTREL_CLASSIC_PAGES 2

/* The header's FONTS array: a line of the half-width glyph's 6 upper then 6 lower column bytes for
   each single-byte code from FONTREL_HEADER_FIRST_CODE, up to FONTREL_HEADER_END_CODE (one past the
   last). A code without a glyph is written as twice as many zero bytes. */
#define FONTREL_HEADER_FIRST_CODE 32
#define FONTREL_HEADER_END_CODE 224
#define FONTREL_HEADER_GLYPH_BYTES (FONTREL_CLASSIC_HALF_WIDTH * FONTREL_CLASSIC_PAGES)

/* The binary: one slot of a full-width glyph's 12 upper then 12 lower column bytes for every
   Shift_JIS code of the first range, then of the second (each range from BEGIN up to END, one past
   its last code). */
#define FONTREL_BINARY_FIRST_BEGIN 0x8140u
#define FONTREL_BINARY_FIRST_END 0xA040u
#define FONTREL_BINARY_SECOND_BEGIN 0xE040u
#define FONTREL_BINARY_SECOND_END 0xEB40u
#define FONTREL_BINARY_SLOT_BYTES (FONTREL_CLASSIC_WIDTH * FONTREL_CLASSIC_PAGES)
#define FONTREL_BINARY_SLOTS                                                                       \
  ((FONTREL_BINARY_FIRST_END - FONTREL_BINARY_FIRST_BEGIN) +                                       \
   (FONTREL_BINARY_SECOND_END - FONTREL_BINARY_SECOND_BEGIN))
#define FONTREL_BINARY_BYTES (FONTREL_BINARY_SLOTS * FONTREL_BINARY_SLOT_BYTES)

/* The Unicode table: the Shift_JIS code of every 16-bit Unicode value, high byte first, 0 for
   none. */
#define FONTREL_TABLE_BYTES 131072ul

#endif
