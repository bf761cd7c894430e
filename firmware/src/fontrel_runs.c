/* A glyph's ink as horizontal runs, clipped to a rectangle, for a caller's line drawing. */
#include "fontrel.h"
#include "fontrel_bits.h"

/* Whether the glyph's pixel in `column` of `row` is ink, wherever its bytes are. */
static uint8_t ink_at(const fontrel_glyph *glyph, uint8_t column, uint8_t row) {
#if FONTREL_IN_ROWS
  const uint8_t *at =
      glyph->bits + (uint16_t)row * (uint8_t)((glyph->width + 7u) >> 3) + (column >> 3);
  const uint8_t bit = FONTREL_COLUMN_BIT(column & 7u);
#else
  const uint8_t *at = glyph->bits + (uint16_t)(row >> 3) * glyph->width + column;
  const uint8_t bit = FONTREL_ROW_BIT(row & 7u);
#endif
  return (uint8_t)((glyph->in_program_memory ? FONTREL_PGM_BYTE(at) : *at) & bit);
}

/* The glyph's first row or column in the rectangle, from where the glyph starts and where the
   rectangle does; in 32 bits, so that no position overflows. */
static uint8_t first_within(int16_t glyph_at, int16_t rectangle_at) {
  const int32_t first = (int32_t)rectangle_at - glyph_at;
  return first <= 0 ? 0 : first >= 255 ? 255 : (uint8_t)first;
}

/* The end of the glyph's rows or columns in the rectangle, at most `size`. */
static uint8_t end_within(int16_t glyph_at, int16_t rectangle_end, uint8_t size) {
  const int32_t end = (int32_t)rectangle_end - glyph_at;
  return end <= 0 ? 0 : end >= size ? size : (uint8_t)end;
}

uint8_t fontrel_glyph_runs(const fontrel_runs *runs, int16_t x, int16_t y,
                           const fontrel_glyph *glyph) {
  const uint8_t width = glyph->width;
  const uint8_t height = glyph->height > FONTREL_MAX_HEIGHT ? FONTREL_MAX_HEIGHT : glyph->height;
  const uint8_t first_column = first_within(x, runs->left);
  const uint8_t end_column = end_within(x, runs->right, width);
  const uint8_t end_row = end_within(y, runs->bottom, height);
  uint8_t row = first_within(y, runs->top);

  for (; row < end_row; ++row) {
    uint8_t column = first_column;
    while (column < end_column) {
      uint8_t start;
      if (!ink_at(glyph, column, row)) {
        ++column;
        continue;
      }
      for (start = column++; column < end_column && ink_at(glyph, column, row); ++column) {
      }
      runs->run(runs->context, (int16_t)(x + start), (int16_t)(y + row), (uint8_t)(column - start));
    }
  }
  return width;
}
