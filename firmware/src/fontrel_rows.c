/* A glyph into a panel in rows, at any pixel position, clipped to the panel. */
#include "fontrel.h"
#include "fontrel_bits.h"

#if FONTREL_IN_ROWS

static uint8_t glyph_byte(const uint8_t *at, uint8_t in_program_memory) {
  return in_program_memory ? FONTREL_PGM_BYTE(at) : *at;
}

uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  const uint8_t width = glyph->width;
  const uint8_t stride = (uint8_t)((width + 7u) >> 3);
  const uint8_t shift = (uint8_t)x & 7u;
  const uint8_t in_program_memory = glyph->in_program_memory;
  uint8_t height = glyph->height;
  uint16_t panel_stride;
  /* The glyph's first and last rows on the panel, its first byte there, the panel's bytes it
     touches in a row, the mask of the last one's columns, and the glyph's byte for the first. */
  uint8_t first_row = 0;
  uint8_t end_row;
  int16_t first_column = x;
  int16_t end_column;
  uint8_t count;
  uint8_t last_mask;
  uint8_t first_byte;
  const uint8_t *source;
  uint8_t *row;

  if (height > FONTREL_MAX_HEIGHT)
    height = FONTREL_MAX_HEIGHT;
  if (height == 0 || width == 0 || panel->width <= 0 || panel->height <= 0 ||
      x >= panel->width || y >= panel->height || x <= -(int16_t)width ||
      y <= -(int16_t)height)
    return width;
  /* Compared so that nothing overflows 16 bits: the panel's size less the glyph's cannot. */
  if (y < 0)
    first_row = (uint8_t)-y;
  end_row = panel->height - height < y ? (uint8_t)(panel->height - y) : height;
  if (x < 0)
    first_column = 0;
  end_column = panel->width - width < x ? panel->width : (int16_t)(x + width);
  count = (uint8_t)(((end_column - 1) >> 3) - (first_column >> 3) + 1);
  last_mask = FONTREL_COLUMNS_TO((uint8_t)(end_column - 1) & 7u);
  /* Left of the panel, whole glyph bytes are skipped: x is -(8 * first_byte) + shift. */
  first_byte = x < 0 ? (uint8_t)((uint16_t)(shift - x) >> 3) : 0;
  panel_stride = (uint16_t)(((uint16_t)panel->width + 7u) >> 3);
  source = glyph->bits + (uint16_t)first_row * stride + first_byte;
  row = panel->bytes + (uint16_t)(y + first_row) * panel_stride + (uint16_t)(first_column >> 3);
  for (; first_row < end_row; ++first_row, source += stride, row += panel_stride) {
    uint8_t before = first_byte ? glyph_byte(source - 1, in_program_memory) : 0;
    uint8_t i;
    for (i = 0; i < count; ++i) {
      const uint8_t byte =
          (uint8_t)(first_byte + i) < stride ? glyph_byte(source + i, in_program_memory) : 0;
      uint8_t ink = FONTREL_SHIFTED(before, byte, shift);
      if (i == (uint8_t)(count - 1))
        ink &= last_mask;
      row[i] = mode == FONTREL_CLEAR ? (uint8_t)(row[i] & ~ink) : (uint8_t)(row[i] | ink);
      before = byte;
    }
  }
  return width;
}

void fontrel_missing_glyph(fontrel_glyph *glyph, uint8_t size) {
  uint8_t stride;
  uint8_t *row = glyph->buffer;
  uint8_t r;
  uint8_t c;

  if (size > FONTREL_MAX_HEIGHT)
    size = FONTREL_MAX_HEIGHT;
  stride = (uint8_t)((size + 7u) >> 3);
  glyph->bits = glyph->buffer;
  glyph->width = size;
  glyph->height = size;
  glyph->in_program_memory = 0;
  /* The outline of columns and rows 1 to size - 2: a margin of one pixel keeps boxes side by
     side apart. Byte arithmetic: v is in 1 to size - 2 when (v - 1) is below size - 2, wrapping
     round. */
  for (r = 0; r < size; ++r, row += stride) {
    const uint8_t across = r == 1 || (uint8_t)(r + 2u) == size;
    for (c = 0; c < stride; ++c)
      row[c] = 0;
    if ((uint8_t)(r - 1u) >= (uint8_t)(size - 2u))
      continue;
    for (c = 1; (uint8_t)(c + 1u) < size; ++c) {
      if (across || c == 1 || (uint8_t)(c + 2u) == size)
        row[c >> 3] |= FONTREL_COLUMN_BIT(c & 7u);
    }
  }
}

#endif
