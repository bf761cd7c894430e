/* The file layouts of Fontrel's classic outputs and of its storage image, shared by the tool that
   writes them and the library that reads them. In the classic outputs every glyph is a 12-dot
   cell of column bytes, bit 7 the top row: the upper band (rows 0-7), then the lower band (rows
   8-11 in bits 7-4). */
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

/* The storage image (`fontrel-cli image`): every glyph of a font keyed by Unicode value, in one
   panel layout, for external storage read a few bytes at a time. Numbers are little-endian.
   - The header, FONTREL_IMAGE_HEADER_BYTES: the magic "FRIM", the version, the glyphs' height,
     their layout (FONTREL_PAGES ...), a zero byte, the glyph count (16 bits), the block count
     (16 bits), then five 32-bit numbers: the image's length, and where the top table, the block
     records, the glyphs and the Shift_JIS table (0 for none) begin.
   - The top table: for each FONTREL_IMAGE_BLOCK_CODES Unicode values from U+0000
     (FONTREL_IMAGE_TOP_ENTRIES of them), 16 bits: 0 when none of them has a glyph, else 1 + the
     number of the block record.
   - The block records, FONTREL_IMAGE_RECORD_BYTES each: a bit for each code of the block, set when
     it has a glyph (code c in bit c % 8 of byte c / 8); for each 16 codes of the block, the
     glyphs of the codes before them; where the first glyph's slot begins (32 bits); the width of
     every glyph of the block, or 0 when their widths differ and each slot begins with its
     glyph's width; the bytes of a slot.
   - The glyphs, one slot each, in code order: a glyph's bytes in the layout (in pages, its
     columns band by band; in rows, its rows of (width + 7) / 8 bytes), then padding to the slot.
   - The Shift_JIS table, when there is one: for each JIS X 0208 row and cell (94 x 94, row by
     row), FONTREL_IMAGE_SHIFT_JIS_ENTRY bytes: where the glyph of that character's bytes begin
     (24 bits; 0 for none), then its width.
   A glyph's slot is the block's first plus as many slots as the block has glyphs below it. */
#define FONTREL_IMAGE_MAGIC "FRIM"
#define FONTREL_IMAGE_VERSION 1
enum {
  FONTREL_IMAGE_AT_MAGIC = 0,
  FONTREL_IMAGE_AT_VERSION = 4,
  FONTREL_IMAGE_AT_HEIGHT = 5,
  FONTREL_IMAGE_AT_LAYOUT = 6,
  FONTREL_IMAGE_AT_ZERO = 7,
  FONTREL_IMAGE_AT_GLYPHS = 8,
  FONTREL_IMAGE_AT_BLOCKS = 10,
  FONTREL_IMAGE_AT_LENGTH = 12,
  FONTREL_IMAGE_AT_TOP_AT = 16,
  FONTREL_IMAGE_AT_RECORDS_AT = 20,
  FONTREL_IMAGE_AT_GLYPHS_AT = 24,
  FONTREL_IMAGE_AT_SHIFT_JIS_AT = 28,
  FONTREL_IMAGE_HEADER_BYTES = 32
};
#define FONTREL_IMAGE_BLOCK_CODES 128u
#define FONTREL_IMAGE_GROUP_CODES 16u
#define FONTREL_IMAGE_TOP_ENTRIES 512u
#define FONTREL_IMAGE_TOP_BYTES (2ul * FONTREL_IMAGE_TOP_ENTRIES)
#define FONTREL_IMAGE_JIS_CELLS 94u
#define FONTREL_IMAGE_SHIFT_JIS_ENTRY 4u
#define FONTREL_IMAGE_SHIFT_JIS_BYTES                                                              \
  ((uint32_t)FONTREL_IMAGE_JIS_CELLS * FONTREL_IMAGE_JIS_CELLS * FONTREL_IMAGE_SHIFT_JIS_ENTRY)
enum {
  FONTREL_IMAGE_RECORD_PRESENT = 0,
  FONTREL_IMAGE_RECORD_BELOW = 16,
  FONTREL_IMAGE_RECORD_FIRST_AT = 24,
  FONTREL_IMAGE_RECORD_WIDTH = 28,
  FONTREL_IMAGE_RECORD_SLOT = 29,
  FONTREL_IMAGE_RECORD_BYTES = 30
};

#endif
