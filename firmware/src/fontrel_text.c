/* Strings: decode, find, draw, advance; a newline goes back to the first x, one line lower. */
#include "fontrel.h"

#define FONTREL_INT16_MAX 0x7FFF

typedef uint16_t (*next_fn)(const char **text, const char *end);
typedef uint8_t (*find_fn)(const void *font, uint16_t code, fontrel_glyph *glyph);
typedef uint8_t (*put_fn)(const void *target, int16_t x, int16_t y, const fontrel_glyph *glyph,
                          uint8_t mode);

/* Where a string's glyphs come from and where they go: kept together, they cost the loop one
   register pair. */
typedef struct {
  next_fn next;
  find_fn find;
  const void *font;
  uint8_t height;
  put_fn put;
  const void *target;
  uint8_t mode;
} text_source;

static int16_t draw_text(int16_t x, int16_t y, const char *text, uint16_t length,
                         const text_source *source) {
  const char *const end = text + length;
  int16_t pen = x;
  fontrel_glyph glyph;

  while (text != end) {
    const uint16_t code = source->next(&text, end);
    uint8_t advance;
    if (code == '\n') {
      /* Lines past the last row that positions can name are not drawn. */
      if (y > FONTREL_INT16_MAX - source->height)
        break;
      y = (int16_t)(y + source->height);
      pen = x;
      continue;
    }
    if (!source->find(source->font, code, &glyph))
      fontrel_missing_glyph(&glyph, source->height);
    advance = source->put(source->target, pen, y, &glyph, source->mode);
    pen = pen > FONTREL_INT16_MAX - advance ? FONTREL_INT16_MAX : (int16_t)(pen + advance);
  }
  return pen;
}

static uint8_t find_in_subset(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_subset_find((const fontrel_subset *)font, code, glyph);
}

static uint8_t find_classic_unicode(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_classic_find_unicode((const fontrel_classic *)font, code, glyph);
}

static uint8_t find_classic_sjis(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_classic_find_sjis((const fontrel_classic *)font, code, glyph);
}

static uint8_t put_on_panel(const void *panel, int16_t x, int16_t y, const fontrel_glyph *glyph,
                            uint8_t mode) {
  return fontrel_draw_glyph((const fontrel_panel *)panel, x, y, glyph, mode);
}

static uint8_t put_as_runs(const void *runs, int16_t x, int16_t y, const fontrel_glyph *glyph,
                           uint8_t mode) {
  (void)mode;
  return fontrel_glyph_runs((const fontrel_runs *)runs, x, y, glyph);
}

/* A string's source and target put together: one way for each kind of font. */
static int16_t subset_text(next_fn next, put_fn put, const void *target, const fontrel_subset *font,
                           int16_t x, int16_t y, const char *text, uint16_t length, uint8_t mode) {
  const text_source source = {next, find_in_subset, font, font->height, put, target, mode};
  return draw_text(x, y, text, length, &source);
}

static int16_t classic_text(next_fn next, find_fn find, put_fn put, const void *target,
                            const fontrel_classic *font, int16_t x, int16_t y, const char *text,
                            uint16_t length, uint8_t mode) {
  const text_source source = {next, find, font, FONTREL_CLASSIC_HEIGHT, put, target, mode};
  return draw_text(x, y, text, length, &source);
}

int16_t fontrel_subset_draw_utf8(const fontrel_panel *panel, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length, uint8_t mode) {
  return subset_text(fontrel_utf8_next, put_on_panel, panel, font, x, y, text, length, mode);
}

int16_t fontrel_subset_draw_utf8_P(const fontrel_panel *panel, const fontrel_subset *font,
                                   int16_t x, int16_t y, const char *text, uint16_t length,
                                   uint8_t mode) {
  return subset_text(fontrel_utf8_next_P, put_on_panel, panel, font, x, y, text, length, mode);
}

int16_t fontrel_subset_runs_utf8(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length) {
  return subset_text(fontrel_utf8_next, put_as_runs, runs, font, x, y, text, length, 0);
}

int16_t fontrel_subset_runs_utf8_P(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                   int16_t y, const char *text, uint16_t length) {
  return subset_text(fontrel_utf8_next_P, put_as_runs, runs, font, x, y, text, length, 0);
}

int16_t fontrel_classic_draw_utf8(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode) {
  return classic_text(fontrel_utf8_next, find_classic_unicode, put_on_panel, panel, font, x, y,
                      text, length, mode);
}

int16_t fontrel_classic_draw_sjis(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode) {
  return classic_text(fontrel_sjis_next, find_classic_sjis, put_on_panel, panel, font, x, y, text,
                      length, mode);
}

int16_t fontrel_classic_draw_utf8_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode) {
  return classic_text(fontrel_utf8_next_P, find_classic_unicode, put_on_panel, panel, font, x, y,
                      text, length, mode);
}

int16_t fontrel_classic_draw_sjis_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode) {
  return classic_text(fontrel_sjis_next_P, find_classic_sjis, put_on_panel, panel, font, x, y, text,
                      length, mode);
}

int16_t fontrel_classic_runs_utf8(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length) {
  return classic_text(fontrel_utf8_next, find_classic_unicode, put_as_runs, runs, font, x, y, text,
                      length, 0);
}

int16_t fontrel_classic_runs_sjis(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length) {
  return classic_text(fontrel_sjis_next, find_classic_sjis, put_as_runs, runs, font, x, y, text,
                      length, 0);
}
