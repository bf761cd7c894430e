/* A glyph into the page buffer, at any pixel position, clipped to the panel. */
#include "fontrel.h"
#include "fontrel_bits.h"

/* `set` lights ink, `clear` darkens it: with invert 0xFF, ((b ^ invert) | ink) ^ invert is
   b & ~ink, so both modes run the same loop. */
#define FONTREL_PUT(destination, ink, invert)                                                      \
  (*(destination) = (uint8_t)(((*(destination) ^ (invert)) | (ink)) ^ (invert)))

/* One band of a glyph: n column bytes onto the page row `upper` (the band's top lands there) and,
   when the band straddles two pages, onto `lower`. Either row may be absent (clipped). */
static void draw_band(uint8_t *upper, uint8_t *lower, const uint8_t *source, uint8_t n,
                      fontrel_factor factor, uint8_t invert, uint8_t in_program_memory) {
  do {
    const uint8_t ink = in_program_memory ? FONTREL_PGM_BYTE(source) : *source;
    const uint16_t product = (uint16_t)((unsigned int)ink * factor);
    ++source;
    if (upper) {
      FONTREL_PUT(upper, FONTREL_UPPER_PART(product), invert);
      ++upper;
    }
    if (lower) {
      FONTREL_PUT(lower, FONTREL_LOWER_PART(product), invert);
      ++lower;
    }
  } while (--n);
}

uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  const uint8_t width = glyph->width;
  const int16_t panel_pages = panel->height > 0 ? panel->height / 8 : 0;
  /* Floor division by 8 that holds for negative y too. */
  const uint8_t shift = (uint8_t)((uint16_t)y & 7u);
  int16_t page = (int16_t)((y - shift) / 8);
  const fontrel_factor factor = FONTREL_FACTOR(shift);
  const uint8_t invert = mode == FONTREL_CLEAR ? 0xFF : 0;
  const uint8_t *source = glyph->bits;
  uint8_t first = 0;
  uint8_t last = width;
  uint8_t band;

  if (width == 0 || panel->width <= 0 || x >= panel->width || x <= -(int16_t)width)
    return width;
  if (x < 0)
    first = (uint8_t)-x;
  if (x > panel->width - width)
    last = (uint8_t)(panel->width - x);
  source += first;
  for (band = 0; band < glyph->pages; ++band, ++page, source += width) {
    const uint16_t column = (uint16_t)(x + first);
    uint8_t *upper = 0;
    uint8_t *lower = 0;
    if (page >= panel_pages)
      break;
    if (page >= 0)
      upper = panel->bytes + (uint16_t)page * (uint16_t)panel->width + column;
    if (shift && page + 1 >= 0 && page + 1 < panel_pages)
      lower = panel->bytes + (uint16_t)(page + 1) * (uint16_t)panel->width + column;
    if (upper || lower)
      draw_band(upper, lower, source, (uint8_t)(last - first), factor, invert,
                glyph->in_program_memory);
  }
  return width;
}

void fontrel_missing_glyph(fontrel_glyph *glyph, uint8_t size) {
  uint8_t *column = glyph->buffer;
  uint8_t page;
  uint8_t c;
  uint8_t r;

  if (size > FONTREL_MAX_HEIGHT)
    size = FONTREL_MAX_HEIGHT;
  glyph->bits = glyph->buffer;
  glyph->width = size;
  glyph->pages = (uint8_t)((size + 7) / 8);
  glyph->in_program_memory = 0;
  /* The outline of columns and rows 1 to size - 2: a margin of one pixel keeps boxes side by
     side apart. */
  for (page = 0; page < glyph->pages; ++page) {
    for (c = 0; c < size; ++c, ++column) {
      const uint8_t across = c >= 1 && c + 2 <= size;
      const uint8_t side = c == 1 || c + 2 == size;
      *column = 0;
      for (r = 0; r < 8; ++r) {
        const uint8_t row = (uint8_t)(page * 8 + r);
        const uint8_t within = row >= 1 && row + 2 <= size;
        if ((side && within) || (across && (row == 1 || row + 2 == size)))
          *column |= FONTREL_ROW_BIT(r);
      }
    }
  }
}
