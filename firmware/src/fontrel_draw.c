/* A glyph into a panel in pages, at any pixel position, clipped to the panel. */
#include "fontrel.h"
#include "fontrel_bits.h"

#if !FONTREL_IN_ROWS

#if defined(__GNUC__)
#define FONTREL_NOINLINE __attribute__((noinline))
#else
#define FONTREL_NOINLINE
#endif

/* How a glyph's bands are drawn: where its bytes are, whether its ink darkens, (bits 2 to 4) how
   many rows they move down, and whether the last band's lower part holds only rows past the
   glyph's height. */
enum { FROM_RAM = 1, CLEARS = 2, SHIFT = 4, LAST_UPPER_ONLY = 32 };

/* `bands` bands of `count` column bytes from `source` on (the next band `skip` bytes past where
   one ends), drawn as `how` says: band b's top part onto upper + b * step, the rest (when
   it straddles two pages) onto lower + b * step. Aligned (moved down by no rows), every band lies
   on its upper row and `lower` is not used; nor is it for the last band when LAST_UPPER_ONLY says
   its lower part is blank. */
/* The hand-written loops need mul, which the smallest AVRs (the ATtiny) lack, and the Y pointer
   register, which an unoptimised build keeps for its frame: elsewhere the C loops below. */
#if defined(__AVR__) && !FONTREL_BIT_ORDER_MSB_TOP && defined(__AVR_HAVE_MUL__) &&                 \
    defined(__OPTIMIZE__)
/* A column byte (ink) onto both rows: shifted by the factor, the parts (after `then`) combined
   with the row bytes by `op`. */
#define FONTREL_AVR_BOTH_ROWS(then, op)                                                            \
  "mul %[ink], %[factor]\n\t" then "ld %[byte], Y\n\t" op " %[byte], r0\n\t"                       \
  "st Y+, %[byte]\n\t"                                                                             \
  "ld %[byte], X\n\t" op " %[byte], r1\n\t"                                                        \
  "st X+, %[byte]\n\t"
/* A column byte (ink) shifted by the factor onto the upper row alone, or-ed. */
#define FONTREL_AVR_UPPER_ROW                                                                      \
  "mul %[ink], %[factor]\n\t"                                                                      \
  "ld %[byte], Y\n\t"                                                                              \
  "or %[byte], r0\n\t"                                                                             \
  "st Y+, %[byte]\n\t"
/* A column byte (ink) onto the upper row alone, or-ed. */
#define FONTREL_AVR_ONE_ROW                                                                        \
  "ld %[byte], Y\n\t"                                                                              \
  "or %[byte], %[ink]\n\t"                                                                         \
  "st Y+, %[byte]\n\t"

/* By hand: avr-gcc spends a fifth more on each column byte, and one loop for each way a band is
   drawn would take each its own copy of the rest. Lit text from flash, the hot path, costs 16.5
   cycles a column byte, 11.5 onto one row moved down, 9.5 aligned. */
FONTREL_NOINLINE static void draw_bands(uint8_t *upper, uint8_t *lower, const uint8_t *source,
                                        uint16_t step, uint8_t count, uint8_t skip, uint8_t bands,
                                        uint8_t how) {
  uint8_t ink;
  uint8_t byte;
  uint8_t n;
  uint8_t factor;
  /* From one band's rows, where they end, to the next band's. */
  uint16_t gap = (uint16_t)(step - count);
  /* clang-format off */
  __asm__ volatile(
      /* The factor that moves a byte down by the shift: 1 << shift. */
      "ldi %[factor], 1\n\t"
      "sbrc %[how], 3\n\t"
      "ldi %[factor], 4\n\t"
      "sbrc %[how], 4\n\t"
      "swap %[factor]\n\t"
      "sbrc %[how], 2\n\t"
      "lsl %[factor]\n"
      /* Y is the upper row, X the lower row, Z the glyph's bytes. */
      "1: mov %[n], %[count]\n\t"
      /* A last band with a blank lower part: moved down and lit, onto its upper row alone;
         otherwise its lower part (blank) goes onto the upper row after the top part, changing
         nothing, and nothing is written past the glyph's rows. */
      "cpi %[bands], 1\n\t"
      "brne 10f\n\t"
      "sbrs %[how], 5\n\t"
      "rjmp 10f\n\t"
      "movw r26, r28\n\t"
      "sbrc %[factor], 0\n\t"
      "rjmp 10f\n\t"
      "mov %[byte], %[how]\n\t"
      "andi %[byte], 3\n\t"
      "breq 30f\n\t"
      "cpi %[byte], 1\n\t"
      "brne 10f\n\t"
      "rjmp 40f\n"
      "10: sbrc %[how], 1\n\t"
      "rjmp 5f\n\t"
      "sbrc %[how], 0\n\t"
      "rjmp 4f\n\t"
      /* Lit from flash, two column bytes a turn: the count's halves; an odd count takes one
         turn more, entered at its second byte. */
      "lsr %[n]\n\t"
      "sbrc %[factor], 0\n\t"
      "rjmp 3f\n\t"
      "brcc 2f\n\t"
      "inc %[n]\n\t"
      "rjmp 21f\n"
      "2: lpm %[ink], Z+\n\t"
      FONTREL_AVR_BOTH_ROWS("", "or")
      "21: lpm %[ink], Z+\n\t"
      FONTREL_AVR_BOTH_ROWS("", "or")
      "dec %[n]\n\t"
      "brne 2b\n\t"
      "rjmp 8f\n"
      /* The same aligned (a factor of 1): one row. */
      "3: brcc 31f\n\t"
      "inc %[n]\n\t"
      "rjmp 33f\n"
      "31: lpm %[ink], Z+\n\t"
      FONTREL_AVR_ONE_ROW
      "33: lpm %[ink], Z+\n\t"
      FONTREL_AVR_ONE_ROW
      "dec %[n]\n\t"
      "brne 31b\n\t"
      "rjmp 8f\n"
      /* Lit from flash, a band moved down onto its upper row alone. */
      "30: lsr %[n]\n\t"
      "brcc 32f\n\t"
      "inc %[n]\n\t"
      "rjmp 34f\n"
      "32: lpm %[ink], Z+\n\t"
      FONTREL_AVR_UPPER_ROW
      "34: lpm %[ink], Z+\n\t"
      FONTREL_AVR_UPPER_ROW
      "dec %[n]\n\t"
      "brne 32b\n\t"
      "rjmp 8f\n"
      /* Lit from RAM, a band moved down onto its upper row alone. */
      "40: ld %[ink], Z+\n\t"
      FONTREL_AVR_UPPER_ROW
      "dec %[n]\n\t"
      "brne 40b\n\t"
      "rjmp 8f\n"
      /* Lit from RAM. */
      "4: ld %[ink], Z+\n\t"
      FONTREL_AVR_BOTH_ROWS("", "or")
      "dec %[n]\n\t"
      "brne 4b\n\t"
      "rjmp 8f\n"
      /* Darkened, from flash or RAM: the parts' complements and-ed. */
      "5: sbrc %[how], 0\n\t"
      "rjmp 6f\n\t"
      "lpm %[ink], Z+\n\t"
      "rjmp 7f\n"
      "6: ld %[ink], Z+\n"
      "7: "
      FONTREL_AVR_BOTH_ROWS("com r0\n\tcom r1\n\t", "and")
      "dec %[n]\n\t"
      "brne 5b\n"
      /* The band done: on to the next. */
      "8: clr r1\n\t"
      "dec %[bands]\n\t"
      "breq 9f\n\t"
      "add r30, %[skip]\n\t"
      "adc r31, r1\n\t"
      "add r28, %A[gap]\n\t"
      "adc r29, %B[gap]\n\t"
      "add r26, %A[gap]\n\t"
      "adc r27, %B[gap]\n\t"
      "rjmp 1b\n"
      "9:"
      : "+y"(upper), "+x"(lower), "+z"(source), [bands] "+d"(bands), [ink] "=&r"(ink),
        [byte] "=&d"(byte), [n] "=&r"(n), [factor] "=&d"(factor)
      : [count] "r"(count), [skip] "r"(skip), [gap] "r"(gap), [how] "r"(how)
      : "r0", "memory");
  /* clang-format on */
}
#else
/* One band: n column bytes onto two page rows, its top part onto `upper`, the rest onto `lower`.
   One loop for each source and mode: on AVR a test inside the loop would cost a fifth of its
   time. Kept functions of their own: inlined into their caller, they run out of registers on
   AVR and run at half speed. */
#define FONTREL_BAND_LOOP(name, LOAD, PUT)                                                         \
  FONTREL_NOINLINE static const uint8_t *name(                                                     \
      uint8_t *upper, uint8_t *lower, const uint8_t *source, uint8_t n, fontrel_factor factor) {   \
    do {                                                                                           \
      const uint16_t product = (uint16_t)(LOAD(source) * factor);                                  \
      *upper = (uint8_t)(*upper PUT FONTREL_UPPER_PART(product));                                  \
      ++upper;                                                                                     \
      *lower = (uint8_t)(*lower PUT FONTREL_LOWER_PART(product));                                  \
      ++lower;                                                                                     \
    } while (--n);                                                                                 \
    return source;                                                                                 \
  }
#define FONTREL_FROM_PROGRAM(source) fontrel_pgm_next(&(source))
#define FONTREL_FROM_RAM(source) (*(source)++)
/* `set` lights ink, `clear` darkens it. */
#define FONTREL_SET_INK |
#define FONTREL_CLEAR_INK &~
FONTREL_BAND_LOOP(set_from_program, FONTREL_FROM_PROGRAM, FONTREL_SET_INK)
FONTREL_BAND_LOOP(clear_from_program, FONTREL_FROM_PROGRAM, FONTREL_CLEAR_INK)
FONTREL_BAND_LOOP(set_from_ram, FONTREL_FROM_RAM, FONTREL_SET_INK)
FONTREL_BAND_LOOP(clear_from_ram, FONTREL_FROM_RAM, FONTREL_CLEAR_INK)

typedef const uint8_t *(*band_fn)(uint8_t *upper, uint8_t *lower, const uint8_t *source, uint8_t n,
                                  fontrel_factor factor);

static void draw_bands(uint8_t *upper, uint8_t *lower, const uint8_t *source, uint16_t step,
                       uint8_t count, uint8_t skip, uint8_t bands, uint8_t how) {
  const uint8_t shift = (uint8_t)(how / SHIFT & 7u);
  const fontrel_factor factor = FONTREL_FACTOR(shift);
  const band_fn band = how & FROM_RAM ? how & CLEARS ? clear_from_ram : set_from_ram
                       : how & CLEARS ? clear_from_program
                                      : set_from_program;
  for (;;) {
    /* Aligned, a band's lower part is blank, as is the last one's when LAST_UPPER_ONLY says so:
       written onto its upper row, it changes nothing. */
    const uint8_t blank = !shift || (bands == 1 && how & LAST_UPPER_ONLY);
    source = band(upper, blank ? upper : lower, source, count, factor) + skip;
    if (!--bands)
      break;
    upper += step;
    lower += step;
  }
}
#endif

/* A glyph that reaches above or below the panel: band by band, the parts that fall off it onto
   a scratch row. `row` is the glyph's columns in the panel's first page row at or below its
   top, `top` the top pixel row of its first band's page row. */
FONTREL_NOINLINE static void draw_clipped(const fontrel_panel *panel, uint8_t *row, uint16_t top,
                                          const uint8_t *source, uint8_t width, uint8_t count,
                                          uint8_t bands, uint8_t how) {
  /* Where the parts of bands that fall off the panel go: the columns drawn, no more, so that a
     small glyph takes a small part of the stack. */
  uint8_t off_panel[count];
  /* Where the panel's page rows end; a page row above the panel wraps round past it. A panel of
     no rows (its height not positive) has none to draw on. */
  const uint16_t bottom = panel->height > 0 ? (uint16_t)panel->height & ~7u : 0u;
  const uint16_t step = (uint16_t)panel->width;
  /* Page row by page row from the first band's upper row: each is one band's lower row and the
     next one's upper row. */
  uint8_t *upper = 0;

  for (;; top = (uint16_t)(top + 8)) {
    uint8_t *lower = off_panel;
    if (top < bottom) {
      lower = row;
      row += step;
    }
    if (upper) {
      /* Each band is the last of its call: LAST_UPPER_ONLY is for the glyph's last alone. */
      draw_bands(upper, lower, source, 0, count, (uint8_t)(width - count), 1,
                 bands == 1 ? how : (uint8_t)(how & ~LAST_UPPER_ONLY));
      if (!--bands)
        break;
      source += width;
    }
    upper = lower;
  }
}

uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  const uint8_t width = glyph->width;
  const uint8_t shift = (uint8_t)y & 7u;
  const uint8_t *source = glyph->bits;
  uint8_t count = width;
  uint8_t height = glyph->height;
  uint8_t bands;
  uint8_t how = (uint8_t)((glyph->in_program_memory ? 0 : FROM_RAM) |
                          (mode == FONTREL_CLEAR ? CLEARS : 0) | shift * SHIFT);
  /* The top pixel row of the glyph's first page row. */
  const uint16_t top = (uint16_t)y & ~7u;
  uint8_t *row;

  /* A glyph is at most FONTREL_MAX_WIDTH columns by FONTREL_MAX_HEIGHT rows. */
  if (height > FONTREL_MAX_HEIGHT)
    height = FONTREL_MAX_HEIGHT;
  if (height == 0 || width == 0 || y >= panel->height || y <= -(int16_t)height)
    return width;
  if (x < 0) {
    if (x <= -(int16_t)width)
      return width;
    source += (uint8_t)-x;
    count = (uint8_t)(width + x);
    x = 0;
  }
  if (x >= panel->width)
    return width;
  if (panel->width - x < count)
    count = (uint8_t)(panel->width - x);
  if (count > FONTREL_MAX_WIDTH)
    count = FONTREL_MAX_WIDTH;
  bands = (uint8_t)((uint8_t)(height + 7u) >> 3);
  /* The glyph's rows may end within its last band's upper row: always when aligned. */
  if ((uint8_t)(shift + height) <= (uint8_t)(bands << 3))
    how |= LAST_UPPER_ONLY;
  row = panel->bytes + (uint16_t)x;
  if (y > 0)
    row += top / 8 * (uint16_t)panel->width;
  /* Most glyphs lie wholly within the panel's page rows. */
  if (y >= 0 && (uint16_t)y + height <= ((uint16_t)panel->height & ~7u))
    draw_bands(row, row + panel->width, source, (uint16_t)panel->width, count,
               (uint8_t)(width - count), bands, how);
  else
    draw_clipped(panel, row, top, source, width, count, bands, how);
  return width;
}

void fontrel_missing_glyph(fontrel_glyph *glyph, uint8_t size) {
  uint8_t *column = glyph->buffer;
  /* The first row of each page. */
  uint8_t top;

  if (size > FONTREL_MAX_HEIGHT)
    size = FONTREL_MAX_HEIGHT;
  glyph->bits = glyph->buffer;
  glyph->width = size;
  glyph->height = size;
  glyph->in_program_memory = 0;
  /* The outline of columns and rows 1 to size - 2: a margin of one pixel keeps boxes side by
     side apart. Each page has two kinds of column: the sides and those across. */
  for (top = 0; top < size; top = (uint8_t)(top + 8), column += size) {
    uint8_t side = 0;
    uint8_t across = 0;
    uint8_t row = top;
    uint8_t bit;
    uint8_t r;
    /* Byte arithmetic: rows 1 to size - 2 are (row - 1) below size - 2, wrapping round; when
       size is below 3 the sides are not drawn. */
    for (bit = FONTREL_ROW_BIT(0); bit; bit = FONTREL_NEXT_ROW_BIT(bit), ++row) {
      if ((uint8_t)(row - 1u) < (uint8_t)(size - 2u))
        side |= bit;
      if (row == 1 || (uint8_t)(row + 2u) == size)
        across |= bit;
    }
    for (r = 0; r < size; ++r)
      column[r] = across;
    if (size >= 3)
      column[1] = column[size - 2] = side;
    column[0] = column[size - 1] = 0;
  }
}

#endif
