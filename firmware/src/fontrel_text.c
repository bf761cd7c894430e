/* Strings: decode, find, draw, advance; a newline goes back to the first x, one line lower. */
#include "fontrel.h"
#include "fontrel_glyph_room.h"

#include <stddef.h>

/* The largest x that draw_text's 16-bit pen can hold, and so the largest value the text calls
   return. */
#define FONTREL_INT16_MAX 0x7FFF

/* Takes one character's code from *text and moves *text on. draw_text stops only when the pointer
   equals end, so a reader must move on at least one byte per call and must not step over end, even
   when a character is cut short there. */
typedef uint16_t (*next_fn)(const char **text, const char *end);
/* Returns 0 when there is no glyph to use; draw_text then fills the same room itself. The font
   comes untyped, so the kind decides which type it is read as. */
typedef uint8_t (*find_fn)(const void *font, uint16_t code, fontrel_glyph *glyph);
/* Where a glyph goes: fontrel_draw_glyph itself for a panel, called with no call between; a runs
   target is handed on as a panel's address and turned back. */
typedef uint8_t (*put_fn)(const fontrel_panel *target, int16_t x, int16_t y,
                          const fontrel_glyph *glyph, uint8_t mode);

/* How a kind of text call reads its characters, finds their glyphs and puts them: a constant
   for each call. */
typedef struct {
  /* The one member that differs between a call and its _P twin: draw_text compares the text
     pointer but leaves reading through it to this function. */
  next_fn next;
  /* Must understand the codes that next gives: a Shift_JIS reader goes with a Shift_JIS finder, a
     UTF-8 reader with a Unicode one. */
  find_fn find;
  /* Returns how far the pen moves on after the glyph. */
  put_fn put;
} text_kind;

/* Its parameters come in the registers the text calls take theirs in, followed by the kind and
   the font's height: a call hands them on as it got them, with no frame of its own. */
static int16_t draw_text(const fontrel_panel *target, const void *font, int16_t x, int16_t y,
                         const char *text, uint16_t length, uint8_t mode, const text_kind *kind,
                         uint8_t height) {
  /* The length counts bytes, not characters. With 0, the loop is not entered and x comes back
     unchanged. */
  const char *const end = text + length;
  int16_t pen = x;
  /* One room serves every character in turn, so a glyph holds only until the next find. Its
     elements are pointers so that it is aligned for a structure that holds pointers. */
  const uint8_t *room[FONTREL_GLYPH_ROOM(height)];
  fontrel_glyph *const glyph = (fontrel_glyph *)(void *)room;

  while (text != end) {
    /* Reading comes before the newline test, so the continue below has already moved past the
       newline. */
    const uint16_t code = kind->next(&text, end);
    uint8_t advance;
    if (code == '\n') {
      /* Lines past the last row that positions can name are not drawn. */
      const int16_t next_line = (int16_t)((uint16_t)y + height);
      /* A wrapped sum shows as a smaller y, since a height is at most 255: from y 32760 with
         height 16, 32776 becomes -32760. The rest of the text is then left unread, and the pen
         returned is the end of the last line drawn. */
      if (next_line < y)
        break;
      y = next_line;
      pen = x;
      continue;
    }
    /* A character without a glyph still gets one in the room, so put has something to draw and the
       pen an advance. */
    if (!kind->find(font, code, glyph))
      fontrel_missing_glyph(glyph, height);
    /* Called wherever the pen is: nothing in this loop compares pen or y with the target's edges. */
    advance = kind->put(target, pen, y, glyph, mode);
    /* Past the last position, the pen stays there: tested by the sum's wrapping round, in 16
       bits, so that no constant takes up two registers for the whole loop. */
    {
      const int16_t moved = (int16_t)((uint16_t)pen + advance);
      /* With pen 32760 and advance 16 the sum wraps to -32760, so the pen becomes 32767. Any
         further advance but 0 wraps again and leaves it there until a newline sets it back to x. */
      pen = moved < pen ? FONTREL_INT16_MAX : moved;
    }
  }
  /* The x after the last character, on whichever line that was; after a final newline it is the
     first x. The y reached is not reported. */
  return pen;
}

/* The finders are wrapped, not cast to find_fn, because calling a function through a pointer of
   another type is undefined in C. */
static uint8_t find_in_subset(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_subset_find((const fontrel_subset *)font, code, glyph);
}

static uint8_t find_classic_unicode(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_classic_find_unicode((const fontrel_classic *)font, code, glyph);
}

static uint8_t find_classic_sjis(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_classic_find_sjis((const fontrel_classic *)font, code, glyph);
}

static uint8_t find_in_image(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_image_find((const fontrel_image *)font, code, glyph);
}

static uint8_t find_in_image_sjis(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_image_find_sjis((const fontrel_image *)font, code, glyph);
}

/* Turns the address back to the type it had before RUNS_TARGET, so it is not read as a panel here.
   The mode is dropped, which is why the runs calls pass 0. */
static uint8_t put_as_runs(const fontrel_panel *runs, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  (void)mode;
  return fontrel_glyph_runs((const fontrel_runs *)(const void *)runs, x, y, glyph);
}

/* A runs target as put_as_runs takes it. */
#define RUNS_TARGET(runs) ((const fontrel_panel *)(const void *)(runs))

/* The calls, each with its kind. */
int16_t fontrel_subset_draw_utf8(const fontrel_panel *panel, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length, uint8_t mode) {
  static const text_kind kind = {fontrel_utf8_next, find_in_subset, fontrel_draw_glyph};
  /* The height is read before the loop, so the font must be valid even for empty text. */
  return draw_text(panel, font, x, y, text, length, mode, &kind, font->height);
}

int16_t fontrel_subset_draw_utf8_P(const fontrel_panel *panel, const fontrel_subset *font,
                                   int16_t x, int16_t y, const char *text, uint16_t length,
                                   uint8_t mode) {
  /* Only the text's reader changes; font->height is still read as ordinary memory. */
  static const text_kind kind = {fontrel_utf8_next_P, find_in_subset, fontrel_draw_glyph};
  return draw_text(panel, font, x, y, text, length, mode, &kind, font->height);
}

int16_t fontrel_subset_runs_utf8(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length) {
  static const text_kind kind = {fontrel_utf8_next, find_in_subset, put_as_runs};
  return draw_text(RUNS_TARGET(runs), font, x, y, text, length, 0, &kind, font->height);
}

int16_t fontrel_subset_runs_utf8_P(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                   int16_t y, const char *text, uint16_t length) {
  static const text_kind kind = {fontrel_utf8_next_P, find_in_subset, put_as_runs};
  return draw_text(RUNS_TARGET(runs), font, x, y, text, length, 0, &kind, font->height);
}

int16_t fontrel_classic_draw_utf8(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode) {
  static const text_kind kind = {fontrel_utf8_next, find_classic_unicode, fontrel_draw_glyph};
  /* Classic fonts share one constant height, so the font is not read here, only handed on to the
     finder. */
  return draw_text(panel, font, x, y, text, length, mode, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_classic_draw_sjis(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode) {
  /* Reader and finder change together: codes read as Shift_JIS would find wrong glyphs, or none,
     in a Unicode lookup. */
  static const text_kind kind = {fontrel_sjis_next, find_classic_sjis, fontrel_draw_glyph};
  return draw_text(panel, font, x, y, text, length, mode, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_classic_draw_utf8_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode) {
  static const text_kind kind = {fontrel_utf8_next_P, find_classic_unicode, fontrel_draw_glyph};
  return draw_text(panel, font, x, y, text, length, mode, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_classic_draw_sjis_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode) {
  static const text_kind kind = {fontrel_sjis_next_P, find_classic_sjis, fontrel_draw_glyph};
  return draw_text(panel, font, x, y, text, length, mode, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_classic_runs_utf8(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length) {
  static const text_kind kind = {fontrel_utf8_next, find_classic_unicode, put_as_runs};
  return draw_text(RUNS_TARGET(runs), font, x, y, text, length, 0, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_classic_runs_sjis(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length) {
  static const text_kind kind = {fontrel_sjis_next, find_classic_sjis, put_as_runs};
  return draw_text(RUNS_TARGET(runs), font, x, y, text, length, 0, &kind, FONTREL_CLASSIC_HEIGHT);
}

int16_t fontrel_image_draw_utf8(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length, uint8_t mode) {
  static const text_kind kind = {fontrel_utf8_next, find_in_image, fontrel_draw_glyph};
  /* The line height comes from the image structure, so it must be filled in before the call. */
  return draw_text(panel, image, x, y, text, length, mode, &kind, image->height);
}

int16_t fontrel_image_draw_utf8_P(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                  int16_t y, const char *text, uint16_t length, uint8_t mode) {
  static const text_kind kind = {fontrel_utf8_next_P, find_in_image, fontrel_draw_glyph};
  return draw_text(panel, image, x, y, text, length, mode, &kind, image->height);
}

int16_t fontrel_image_draw_sjis(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length, uint8_t mode) {
  static const text_kind kind = {fontrel_sjis_next, find_in_image_sjis, fontrel_draw_glyph};
  return draw_text(panel, image, x, y, text, length, mode, &kind, image->height);
}

int16_t fontrel_image_draw_sjis_P(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                  int16_t y, const char *text, uint16_t length, uint8_t mode) {
  static const text_kind kind = {fontrel_sjis_next_P, find_in_image_sjis, fontrel_draw_glyph};
  return draw_text(panel, image, x, y, text, length, mode, &kind, image->height);
}

int16_t fontrel_image_runs_utf8(const fontrel_runs *runs, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length) {
  static const text_kind kind = {fontrel_utf8_next, find_in_image, put_as_runs};
  /* The pen moves as in the drawing calls, by what put returns, here fontrel_glyph_runs's result. */
  return draw_text(RUNS_TARGET(runs), image, x, y, text, length, 0, &kind, image->height);
}
