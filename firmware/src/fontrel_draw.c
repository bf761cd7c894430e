/* A glyph into the page buffer, at any pixel position, clipped to the panel. */
#include "fontrel.h"
#include "fontrel_bits.h"

/* The column loop is kept a function of its own: inlined into its caller, it runs out of
   registers on AVR and runs at half speed. */
#if defined(__GNUC__)
#define FONTREL_NOINLINE __attribute__((noinline))
#else
#define FONTREL_NOINLINE
#endif

/* One band of a glyph: n column bytes onto two page rows, the band's top part onto `upper`, the
   rest (when it straddles two pages) onto `lower`. One loop for each source and mode: on AVR a
   test inside the loop would cost a fifth of its time. */
#define FONTREL_BAND_LOOP(name, LOAD, PUT)                                                         \
  FONTREL_NOINLINE static void name(uint8_t *upper, uint8_t *lower, const uint8_t *source,         \
                                    uint8_t n, fontrel_factor factor) {                            \
    do {                                                                                           \
      const uint16_t product = (uint16_t)(LOAD(source) * factor);                                  \
      *upper = (uint8_t)(*upper PUT FONTREL_UPPER_PART(product));                                  \
      ++upper;                                                                                     \
      *lower = (uint8_t)(*lower PUT FONTREL_LOWER_PART(product));                                  \
      ++lower;                                                                                     \
    } while (--n);                                                                                 \
  }
#define FONTREL_FROM_PROGRAM(source) fontrel_pgm_next(&(source))
#define FONTREL_FROM_RAM(source) (*(source)++)
/* `set` lights ink, `clear` darkens it. */
#define FONTREL_SET_INK |
#define FONTREL_CLEAR_INK &~
#if defined(__AVR__) && !FONTREL_BIT_ORDER_MSB_TOP
/* Text from flash is the hot path: 18 cycles a column byte by hand against avr-gcc's 22. */
FONTREL_NOINLINE static void set_from_program(uint8_t *upper, uint8_t *lower, const uint8_t *source,
                                              uint8_t n, fontrel_factor factor) {
  uint8_t ink;
  uint8_t byte;
  __asm__ volatile("1: lpm %[ink], Z+\n\t"
                   "mul %[ink], %[factor]\n\t"
                   "ld %[byte], X\n\t"
                   "or %[byte], r0\n\t"
                   "st X+, %[byte]\n\t"
                   "ld %[byte], Y\n\t"
                   "or %[byte], r1\n\t"
                   "st Y+, %[byte]\n\t"
                   "dec %[n]\n\t"
                   "brne 1b\n\t"
                   "clr r1"
                   : [ink] "=&r"(ink), [byte] "=&r"(byte), [n] "+r"(n), "+x"(upper), "+y"(lower),
                     "+z"(source)
                   : [factor] "r"(factor)
                   : "r0", "memory");
}
#else
FONTREL_BAND_LOOP(set_from_program, FONTREL_FROM_PROGRAM, FONTREL_SET_INK)
#endif
FONTREL_BAND_LOOP(clear_from_program, FONTREL_FROM_PROGRAM, FONTREL_CLEAR_INK)
FONTREL_BAND_LOOP(set_from_ram, FONTREL_FROM_RAM, FONTREL_SET_INK)
FONTREL_BAND_LOOP(clear_from_ram, FONTREL_FROM_RAM, FONTREL_CLEAR_INK)

typedef void (*band_fn)(uint8_t *upper, uint8_t *lower, const uint8_t *source, uint8_t n,
                        fontrel_factor factor);

uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  const uint8_t width = glyph->width;
  const int16_t panel_width = panel->width;
  /* Floor division by 8 that holds for negative y too. */
  const uint8_t shift = (uint8_t)((uint16_t)y & 7u);
  int16_t page = (int16_t)((y - shift) / 8);
  int16_t pages_below;
  band_fn band;
  const uint8_t *source = glyph->bits;
  uint8_t *row;
  /* Where the part of a band that falls off the panel goes. */
  uint8_t off_panel[FONTREL_MAX_HEIGHT];
  uint8_t first = 0;
  uint8_t count = width;
  uint8_t pages = glyph->pages;

  if (width == 0 || panel_width <= 0 || panel->height < 8 || x >= panel_width ||
      x <= -(int16_t)width)
    return width;
  if (x < 0) {
    first = (uint8_t)-x;
    count = (uint8_t)(count - first);
  }
  if (x > panel_width - width)
    count = (uint8_t)(panel_width - x - first);
  if (count > FONTREL_MAX_HEIGHT)
    count = FONTREL_MAX_HEIGHT;
  /* Pages from the glyph's first to the panel's last; bands that start below it are not drawn. */
  pages_below = (int16_t)(panel->height / 8 - page);
  if (pages_below <= 0 || page < -(int16_t)pages)
    return width;
  if (pages_below < pages)
    pages = (uint8_t)pages_below;
  if (glyph->in_program_memory)
    band = mode == FONTREL_CLEAR ? clear_from_program : set_from_program;
  else
    band = mode == FONTREL_CLEAR ? clear_from_ram : set_from_ram;
  source += first;
  row = panel->bytes + (uint16_t)(x + first);
  if (page > 0)
    row += (uint16_t)page * (uint16_t)panel_width;
  for (; pages; --pages, ++page, --pages_below, source += width) {
    uint8_t *const upper = page >= 0 ? row : off_panel;
    uint8_t *lower = off_panel;
    if (page >= 0)
      row += panel_width;
    /* Aligned, a band's lower part is empty: written onto its upper row, it changes nothing. */
    if (shift == 0)
      lower = upper;
    else if (pages_below > 1 && page >= -1)
      lower = row;
    band(upper, lower, source, count, FONTREL_FACTOR(shift));
  }
  return width;
}

void fontrel_missing_glyph(fontrel_glyph *glyph, uint8_t size) {
  uint8_t *column = glyph->buffer;
  uint8_t page;
  uint8_t c;

  if (size > FONTREL_MAX_HEIGHT)
    size = FONTREL_MAX_HEIGHT;
  glyph->bits = glyph->buffer;
  glyph->width = size;
  glyph->pages = (uint8_t)((size + 7) / 8);
  glyph->in_program_memory = 0;
  /* The outline of columns and rows 1 to size - 2: a margin of one pixel keeps boxes side by
     side apart. Each page has two kinds of column: the sides and those across. */
  for (page = 0; page < glyph->pages; ++page) {
    uint8_t side = 0;
    uint8_t across = 0;
    uint8_t r;
    for (r = 0; r < 8; ++r) {
      const uint8_t row = (uint8_t)(page * 8 + r);
      if (row >= 1 && row + 2 <= size)
        side |= FONTREL_ROW_BIT(r);
      if (row == 1 || row + 2 == size)
        across |= FONTREL_ROW_BIT(r);
    }
    for (c = 0; c < size; ++c)
      *column++ = c == 0 || c + 1 == size ? 0 : c == 1 || c + 2 == size ? side : across;
  }
}
