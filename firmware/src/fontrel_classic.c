/* Glyphs of Fontrel's classic outputs: the half-width FONTS header in program memory, the
   Unicode table and the glyph binary in external storage. Both keep bit 7 on top. */
#include "fontrel.h"
#include "fontrel_bits.h"

/* The classic bytes of a glyph `width` columns wide in the panel's layout. */
static void to_panel_layout(uint8_t *bytes, uint8_t width) {
#if FONTREL_IN_ROWS
  /* Row r of the column bytes (bit 7 on top) is bit 7 - r % 8 of band r / 8. */
  uint8_t columns[FONTREL_CLASSIC_WIDTH * FONTREL_CLASSIC_PAGES];
  const uint8_t stride = (uint8_t)((width + 7u) >> 3);
  uint8_t r;
  uint8_t c;
  for (c = 0; c < (uint8_t)(width * FONTREL_CLASSIC_PAGES); ++c)
    columns[c] = bytes[c];
  for (r = 0; r < FONTREL_CLASSIC_HEIGHT; ++r, bytes += stride) {
    const uint8_t *band = columns + (r >> 3) * width;
    const uint8_t bit = (uint8_t)(0x80u >> (r & 7u));
    for (c = 0; c < stride; ++c)
      bytes[c] = 0;
    for (c = 0; c < width; ++c) {
      if (band[c] & bit)
        bytes[c >> 3] |= FONTREL_COLUMN_BIT(c & 7u);
    }
  }
#elif !FONTREL_BIT_ORDER_MSB_TOP
  uint8_t count = (uint8_t)(width * FONTREL_CLASSIC_PAGES);
  for (; count; --count, ++bytes) {
    uint8_t b = *bytes;
    b = (uint8_t)((b & 0xF0u) >> 4 | (b & 0x0Fu) << 4);
    b = (uint8_t)((b & 0xCCu) >> 2 | (b & 0x33u) << 2);
    *bytes = (uint8_t)((b & 0xAAu) >> 1 | (b & 0x55u) << 1);
  }
#else
  (void)bytes;
  (void)width;
#endif
}

static uint8_t take(fontrel_glyph *glyph, uint8_t width) {
  glyph->bits = glyph->buffer;
  glyph->width = width;
  glyph->height = FONTREL_CLASSIC_HEIGHT;
  glyph->in_program_memory = 0;
  to_panel_layout(glyph->buffer, width);
  return 1;
}

/* A single-byte code from FONTS: 12 bytes a code from 32 up, the upper band's 6 columns, then
   the lower band's. */
static uint8_t find_single_byte(const fontrel_classic *font, uint8_t code, fontrel_glyph *glyph) {
  const uint8_t bytes = FONTREL_HEADER_GLYPH_BYTES;
  const uint16_t offset = (uint16_t)((code - (unsigned int)FONTREL_HEADER_FIRST_CODE) * bytes);
  uint8_t i;

  if (!font->fonts || code < FONTREL_HEADER_FIRST_CODE || offset >= font->fonts_size ||
      font->fonts_size - offset < bytes)
    return 0;
  for (i = 0; i < bytes; ++i)
    glyph->buffer[i] = FONTREL_PGM_BYTE(font->fonts + offset + i);
  return take(glyph, FONTREL_CLASSIC_HALF_WIDTH);
}

/* A double-byte Shift_JIS code from its 24-byte slot in the binary. */
static uint8_t find_double_byte(const fontrel_classic *font, uint16_t sjis, fontrel_glyph *glyph) {
  const uint8_t bytes = FONTREL_BINARY_SLOT_BYTES;
  uint32_t slot;

  if (sjis >= FONTREL_BINARY_FIRST_BEGIN && sjis < FONTREL_BINARY_FIRST_END)
    slot = sjis - FONTREL_BINARY_FIRST_BEGIN;
  else if (sjis >= FONTREL_BINARY_SECOND_BEGIN && sjis < FONTREL_BINARY_SECOND_END)
    slot = (FONTREL_BINARY_FIRST_END - FONTREL_BINARY_FIRST_BEGIN) +
           (sjis - FONTREL_BINARY_SECOND_BEGIN);
  else
    return 0;
  if (!font->read ||
      !font->read(font->context, font->binary_at + slot * bytes, glyph->buffer, bytes))
    return 0;
  return take(glyph, FONTREL_CLASSIC_WIDTH);
}

uint8_t fontrel_classic_find_sjis(const fontrel_classic *font, uint16_t code,
                                  fontrel_glyph *glyph) {
  if (code < 0x100)
    return (code < 0x80 || (code >= 0xA1 && code <= 0xDF)) &&
           find_single_byte(font, (uint8_t)code, glyph);
  return find_double_byte(font, code, glyph);
}

uint8_t fontrel_classic_find_unicode(const fontrel_classic *font, uint16_t code,
                                     fontrel_glyph *glyph) {
  uint8_t sjis[2];

  if (code >= 0x20 && code <= 0x7E)
    return find_single_byte(font, (uint8_t)code, glyph);
  if (code >= 0xFF61u && code <= 0xFF9Fu)
    return find_single_byte(font, (uint8_t)(code - 0xFF61u + 0xA1u), glyph);
  if (!font->read || !font->read(font->context, font->table_at + 2ul * code, sjis, 2))
    return 0;
  return find_double_byte(font, (uint16_t)((unsigned int)sjis[0] << 8 | sjis[1]), glyph);
}
