/* A glyph into a panel in rows, at any pixel position, clipped to the panel. */
#include "fontrel.h"
#include "fontrel_bits.h"

#if FONTREL_IN_ROWS

#if defined(__GNUC__)
#define FONTREL_NOINLINE __attribute__((noinline))
#else
#define FONTREL_NOINLINE
#endif

/* How a glyph's rows are drawn, the same for each row: the factor that moves a byte right, the
   panel's bytes a row touches (`count`), whether the glyph has a byte of its own for the last
   of them, the mask of that one's columns, whether the glyph's row starts with a byte left of
   the panel (whose right part comes onto it), and the strides of the glyph and the panel. */
typedef struct {
  fontrel_row_factor factor;
  uint16_t panel_stride;
  uint8_t rows;
  uint8_t count;
  uint8_t last_is_whole;
  uint8_t last_mask;
  uint8_t from_left;
  uint8_t stride;
} row_job;

/* All rows, from flash or RAM, lit or darkened: one loop for each, as for pages, so that no test
   runs for each byte. `source` is the glyph's first byte drawn in its first row drawn. */
#define FONTREL_ROWS_LOOP(name, LOAD_AT, LOAD_NEXT, PUT)                                           \
  FONTREL_NOINLINE static void name(uint8_t *row, const uint8_t *source, const row_job *job) {     \
    const fontrel_row_factor factor = job->factor;                                                 \
    const uint8_t between = (uint8_t)(job->count - 1u);                                            \
    const uint8_t from_left = job->from_left;                                                      \
    const uint8_t last_is_whole = job->last_is_whole;                                              \
    const uint8_t last_mask = job->last_mask;                                                      \
    const uint8_t stride = job->stride;                                                            \
    const uint16_t panel_stride = job->panel_stride;                                               \
    uint8_t rows = job->rows;                                                                      \
    do {                                                                                           \
      const uint8_t *at = source;                                                                  \
      uint8_t *to = row;                                                                           \
      uint8_t carry =                                                                              \
          from_left ? FONTREL_NEXT_PART(FONTREL_ROW_PRODUCT(LOAD_AT(at - 1), factor)) : 0;         \
      uint8_t n;                                                                                   \
      uint8_t last;                                                                                \
      for (n = between; n; --n) {                                                                  \
        const uint16_t product = FONTREL_ROW_PRODUCT(LOAD_NEXT(at), factor);                       \
        *to = (uint8_t)(*to PUT(uint8_t)(FONTREL_THIS_PART(product) | carry));                     \
        ++to;                                                                                      \
        carry = FONTREL_NEXT_PART(product);                                                        \
      }                                                                                            \
      last = last_is_whole                                                                         \
                 ? (uint8_t)(FONTREL_THIS_PART(FONTREL_ROW_PRODUCT(LOAD_AT(at), factor)) | carry)  \
                 : carry;                                                                          \
      *to = (uint8_t)(*to PUT(uint8_t)(last & last_mask));                                         \
      source += stride;                                                                            \
      row += panel_stride;                                                                         \
    } while (--rows);                                                                              \
  }
#define FONTREL_FROM_PROGRAM(at) FONTREL_PGM_BYTE(at)
#define FONTREL_NEXT_FROM_PROGRAM(at) fontrel_pgm_next(&(at))
#define FONTREL_FROM_RAM(at) (*(at))
#define FONTREL_NEXT_FROM_RAM(at) (*(at)++)
#define FONTREL_SET_INK |
#define FONTREL_CLEAR_INK &~
FONTREL_ROWS_LOOP(set_from_program, FONTREL_FROM_PROGRAM, FONTREL_NEXT_FROM_PROGRAM,
                  FONTREL_SET_INK)
FONTREL_ROWS_LOOP(clear_from_program, FONTREL_FROM_PROGRAM, FONTREL_NEXT_FROM_PROGRAM,
                  FONTREL_CLEAR_INK)
FONTREL_ROWS_LOOP(set_from_ram, FONTREL_FROM_RAM, FONTREL_NEXT_FROM_RAM, FONTREL_SET_INK)
FONTREL_ROWS_LOOP(clear_from_ram, FONTREL_FROM_RAM, FONTREL_NEXT_FROM_RAM, FONTREL_CLEAR_INK)

/* The factor for each offset within a byte, and the mask of a byte's columns up to each: read
   from a table, since a shift by a variable count is a loop on AVR. */
#define FONTREL_EIGHT(MACRO)                                                                       \
  { MACRO(0), MACRO(1), MACRO(2), MACRO(3), MACRO(4), MACRO(5), MACRO(6), MACRO(7) }
static const fontrel_row_factor FONTREL_PROGMEM factors[8] = FONTREL_EIGHT(FONTREL_ROW_FACTOR);
static const uint8_t FONTREL_PROGMEM masks[8] = FONTREL_EIGHT(FONTREL_COLUMNS_TO);

uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  const uint8_t width = glyph->width;
  const uint8_t shift = (uint8_t)x & 7u;
  uint8_t height = glyph->height;
  row_job job;
  /* The glyph's first row on the panel, the end of its rows there, and the panel's columns it
     covers; its first byte drawn in a row. */
  uint8_t first_row = 0;
  uint8_t end_row;
  int16_t first_column = x;
  int16_t end_column;
  uint8_t first_byte;

  if (height > FONTREL_MAX_HEIGHT)
    height = FONTREL_MAX_HEIGHT;
  if (height == 0 || width == 0 || panel->width <= 0 || panel->height <= 0 || x >= panel->width ||
      y >= panel->height || x <= -(int16_t)width || y <= -(int16_t)height)
    return width;
  /* Compared so that nothing overflows 16 bits: the panel's size less the glyph's cannot. */
  if (y < 0)
    first_row = (uint8_t)-y;
  end_row = panel->height - height < y ? (uint8_t)(panel->height - y) : height;
  if (x < 0)
    first_column = 0;
  end_column = panel->width - width < x ? panel->width : (int16_t)(x + width);
  job.factor = FONTREL_TABLE_BYTE(factors, shift);
  job.panel_stride = (uint16_t)(((uint16_t)panel->width + 7u) >> 3);
  job.rows = (uint8_t)(end_row - first_row);
  job.count = (uint8_t)(((end_column - 1) >> 3) - (first_column >> 3) + 1);
  job.last_mask = FONTREL_TABLE_BYTE(masks, (uint8_t)(end_column - 1) & 7u);
  job.stride = (uint8_t)((width + 7u) >> 3);
  /* Left of the panel, whole glyph bytes are skipped: x is -(8 * first_byte) + shift. */
  first_byte = x < 0 ? (uint8_t)((uint16_t)(shift - x) >> 3) : 0;
  job.from_left = first_byte != 0;
  job.last_is_whole = (uint8_t)(first_byte + job.count) <= job.stride;
  {
    const uint8_t *source = glyph->bits + (uint16_t)(first_row * job.stride) + first_byte;
    uint8_t *row =
        panel->bytes + (uint16_t)(y + first_row) * job.panel_stride + (uint16_t)(first_column >> 3);
    if (glyph->in_program_memory)
      (mode == FONTREL_CLEAR ? clear_from_program : set_from_program)(row, source, &job);
    else
      (mode == FONTREL_CLEAR ? clear_from_ram : set_from_ram)(row, source, &job);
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
