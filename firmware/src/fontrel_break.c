/* Text in a box: broken into lines by the rules of fontrel_break_table.c, each character drawn by
   the glyph calls the text calls use. Nothing is kept between calls; a character is decoded,
   classed and looked up once where it goes on the line it was measured for.

   A line is filled a segment at a time: a segment is the characters from one place a line may
   break to the next, its leading spaces (those before it, where it may break) first. It goes on
   the line when it fits, or (FONTREL_BOX_HANG) when all but its last character, a 、 or 。, fits;
   else the line ends before it, its leading spaces dropped, and it begins the next one. A segment
   wider than a whole line is broken where the line ends, character by character. */
#include "fontrel_break_rules.h"
#include "fontrel_glyph_room.h"

#include <stddef.h>
#include <string.h>

#define FONTREL_INT16_MAX 0x7FFF

/* The calls share one copy of the work, which takes a glyph sized by the font's height: inlined
   into a call of a known height, a compiler would see the glyph's buffer as cut short. */
#if defined(__GNUC__)
#define FONTREL_NOINLINE __attribute__((noinline))
#else
#define FONTREL_NOINLINE
#endif

typedef uint16_t (*next_fn)(const char **text, const char *end);
typedef uint8_t (*find_fn)(const void *font, uint16_t code, fontrel_glyph *glyph);
/* Where a glyph goes: fontrel_draw_glyph itself for a panel, a runs target handed on as a
   panel's address and turned back. */
typedef uint8_t (*put_fn)(const fontrel_panel *target, int16_t x, int16_t y,
                          const fontrel_glyph *glyph, uint8_t mode);

/* How a kind of call reads its characters, finds their glyphs and puts them, and where its font
   keeps its height (the offset of that byte; CLASSIC for the classic outputs' constant one): a
   constant for each call, which then takes no more parameters than the registers hold. */
typedef struct {
  next_fn next;
  find_fn find;
  put_fn put;
  uint8_t height_at;
} box_kind;

enum { CLASSIC = 0xFF };

static uint8_t height_of(const void *font, const box_kind *kind) {
  return kind->height_at == CLASSIC ? FONTREL_CLASSIC_HEIGHT
                                    : *((const uint8_t *)font + kind->height_at);
}

/* A class past the table's for the text's end. */
enum { END = 15 };

/* How the current line began, and whether anything went on it: where a paragraph begins (its
   leading spaces are kept), where the line before it broke (they are dropped), or taken. */
enum { FRESH = 0, BROKEN = 1, TAKEN = 2 };

/* Widths that stop growing at 65535, past any line's, so that no sum overflows. */
static uint16_t add_widths(uint16_t width, uint16_t more) {
  const uint16_t sum = (uint16_t)(width + more);
  return sum < width ? 0xFFFFu : sum;
}

/* The columns from `pen` to the box's right edge, the edge within 16-bit positions. */
static FONTREL_INLINE uint16_t room_after(const fontrel_box *box, int16_t pen) {
  const int16_t right = box->x > 0 && box->width > FONTREL_INT16_MAX - box->x
                            ? FONTREL_INT16_MAX
                            : (int16_t)(box->x + box->width);
  return (uint16_t)(right - pen);
}

/* What next_line returns when the box has no room for another line: no 16-bit position. */
#define NO_LINE (-0x10000L)

/* The top of the box's next line after the one at `top` (the first unless `started`), or NO_LINE
   when the box has no room for it. */
static int32_t next_line(const fontrel_box *box, uint8_t height, int16_t top, uint8_t started) {
  /* Rows from the box's top, in 16 bits: the box is at most 32767 high, a line's step at most
     510. */
  const uint16_t from =
      !started ? 0u : (uint16_t)((uint16_t)(top - box->y) + height + box->leading);
  if (box->width <= 0 || box->height <= 0 || from + height > (uint16_t)box->height ||
      /* Nor past the last row positions name. */
      (box->y > 0 && from + height > (uint16_t)(0x8000u - (uint16_t)box->y)))
    return NO_LINE;
  return (int16_t)(box->y + from);
}

/* How the line began (FRESH, BROKEN, TAKEN, in the low bits), whether none is open, whether the
   character read last is the one the next segment begins with, whether the segment's first
   character's glyph is kept (see KEPT), whether its last one is an HG, which may hang (once the
   segment is drawn: whether it hangs), whether a line was begun, whether ink is darkened (the
   mode, kept here rather than in a byte of its own on the stack). */
enum { HOW = 3, CLOSED = 4, AHEAD = 8, STASHED = 16, HANGS = 32, STARTED = 64, CLEARS = 128 };

/* Where the call stopped: the lines from the box's top to the one at `top`, if one was begun. */
static fontrel_box_end box_end(const fontrel_box *box, uint8_t height, int16_t top, uint8_t line,
                               ptrdiff_t next) {
  fontrel_box_end end;
  end.next = (uint16_t)next;
  end.lines = 0;
  if (line & STARTED)
    end.lines = (uint16_t)((uint16_t)(top - box->y) / (uint16_t)(height + box->leading) + 1u);
  return end;
}

/* A glyph found in program memory leaves the glyph's buffer unwritten: there the first glyph of a
   segment of more characters is kept, its fields and where the character after it begins, so
   that it is drawn without being read and found again. The buffer must have room for them. */
#define KEPT (offsetof(fontrel_glyph, buffer) + sizeof(const char *))

/* The character at `position`: its value and class, and where the next one begins. */
#define READ(position)                                                                             \
  (after = (position),                                                                             \
   cls = after == end ? (uint8_t)END : (code = kind->next(&after, end), fontrel_class_of(code)))

/* The call's mode. */
#define MODE ((uint8_t)(line & CLEARS ? FONTREL_CLEAR : FONTREL_SET))

/* The glyph of the character read last, or the box; its advance. A glyph in RAM may have been
   written over the one kept. */
#define TAKE()                                                                                     \
  ((void)(kind->find(font, code, glyph)                                                            \
              ? 0                                                                                  \
              : (fontrel_missing_glyph(glyph, height_of(font, kind)), 0)),                         \
   line = glyph->in_program_memory ? line : (uint8_t)(line & ~STASHED), glyph->width)

/* Its parameters come as the box calls take theirs, followed by the kind. */
FONTREL_NOINLINE static fontrel_box_end fill_box(const fontrel_panel *target, const void *font,
                                                 const fontrel_box *box, const char *text,
                                                 uint16_t length, uint8_t mode,
                                                 const box_kind *kind) {
  const uint8_t *room[FONTREL_GLYPH_ROOM(height_of(font, kind))];
  fontrel_glyph *const glyph = (fontrel_glyph *)(void *)room;
  const char *const end = text + length;
  /* The character read last: where the next one begins, its value and class. */
  const char *after = text;
  uint16_t code = 0;
  uint8_t cls = END;
  /* Where the segment begins, its leading spaces included. */
  const char *segment = text;
  /* The current line's top and where its next character goes. */
  int16_t top = box->y;
  int16_t pen = box->x;
  uint8_t line = (uint8_t)(FRESH | CLOSED | (mode == FONTREL_CLEAR ? CLEARS : 0));

  /* A font of no height takes no lines. */
  if (height_of(font, kind) == 0)
    return box_end(box, 1, top, 0, 0);
  while (segment != end) {
    /* The segment: the character read at `at`; its last one, whose glyph the glyph holds; where
       the next segment begins; the widths of its leading spaces and of the rest. */
    const char *at = segment;
    const char *last;
    const char *next;
    const char *from;
    uint16_t lead = 0;
    uint16_t width = 0;
    uint8_t last_cls;
    uint8_t advance;

    if (!(line & AHEAD))
      READ(segment);
    line &= (uint8_t) ~(AHEAD | STASHED | HANGS);
    while (cls == FONTREL_BREAK_SP) {
      lead = add_widths(lead, TAKE());
      at = after;
      READ(after);
    }
    if (cls == END || cls == FONTREL_BREAK_NL) {
      /* No character but spaces, which are dropped: an empty paragraph still takes a line. */
      if (line & CLOSED) {
        const int32_t at_top = next_line(box, height_of(font, kind), top, line & STARTED);
        if (at_top == NO_LINE)
          break;
        top = (int16_t)at_top;
        line |= STARTED;
      }
      if (cls == END) {
        return box_end(box, height_of(font, kind), top, line, end - text);
      }
      line = (uint8_t)((line & (STARTED | CLEARS)) | FRESH | CLOSED);
      segment = after;
      continue;
    }
    for (;;) {
      width = add_widths(width, TAKE());
      last = at;
      last_cls = cls;
      next = after;
      READ(after);
      at = next;
      if (cls == END || cls == FONTREL_BREAK_NL)
        break;
      if (cls != FONTREL_BREAK_SP) {
        if (fontrel_breaks(last_cls, cls, 0))
          break;
      } else {
        /* Spaces: a line may break after them, before the character that follows. */
        do {
          at = after;
          READ(after);
        } while (cls == FONTREL_BREAK_SP);
        if (cls == END || cls == FONTREL_BREAK_NL || fontrel_breaks(last_cls, cls, 1))
          break;
      }
      /* The segment goes on: its first character's glyph is kept, if it may be. */
      if (last == segment && glyph->in_program_memory &&
          fontrel_buffer_bytes(height_of(font, kind)) >= KEPT) {
        memcpy(glyph->buffer, glyph, offsetof(fontrel_glyph, buffer));
        memcpy(glyph->buffer + offsetof(fontrel_glyph, buffer), &next, sizeof next);
        line |= STASHED;
      }
      if (at != next) {
        /* The spaces belong to the segment. */
        for (at = next, READ(at); cls == FONTREL_BREAK_SP; at = after, READ(at))
          width = add_widths(width, TAKE());
      }
    }
    /* The character read last is the next segment's first, unless spaces came between. */
    if (at == next)
      line |= AHEAD;
    if (last_cls == FONTREL_BREAK_HG)
      line |= HANGS;

    for (;;) {
      uint16_t need;
      uint16_t free;
      if (line & CLOSED) {
        const int32_t at_top = next_line(box, height_of(font, kind), top, line & STARTED);
        if (at_top == NO_LINE)
          break;
        top = (int16_t)at_top;
        line |= STARTED;
        pen = box->x;
      }
      line &= (uint8_t)~CLOSED;
      /* Where a paragraph begins and between segments, leading spaces are kept; where a line
         broke, dropped. */
      need = (line & HOW) == BROKEN ? width : add_widths(width, lead);
      free = room_after(box, pen);
      advance = glyph->width;
      if (need <= free || ((box->options & FONTREL_BOX_HANG) && (line & HANGS) &&
                           (uint16_t)(need - advance) <= free)) {
        /* It fits: its last character first, where it goes, then the others. */
        if (need <= free)
          line &= (uint8_t)~HANGS;
        kind->put(target, (int16_t)(pen + (uint16_t)(need - advance)), top, glyph, MODE);
        for (from = segment; from != last;) {
          if (line & STASHED) {
            /* The first character, kept. */
            memcpy(glyph, glyph->buffer, offsetof(fontrel_glyph, buffer));
            memcpy(&from, glyph->buffer + offsetof(fontrel_glyph, buffer), sizeof from);
            line &= (uint8_t)~STASHED;
          } else {
            READ(from);
            from = after;
            line &= (uint8_t)~AHEAD;
            if (cls == FONTREL_BREAK_SP && (line & HOW) == BROKEN)
              continue;
            (void)TAKE();
          }
          pen = (int16_t)(pen + kind->put(target, pen, top, glyph, MODE));
          line = (uint8_t)((line & ~HOW) | TAKEN);
        }
        /* Past the last character the line goes on; one hanging past the edge ends it. */
        pen = (int16_t)(pen + (line & HANGS ? room_after(box, pen) : advance));
        line = (uint8_t)((line & ~HOW) | TAKEN);
        segment = next;
        break;
      }
      if ((line & HOW) != TAKEN) {
        /* Wider than a line: character by character, the line broken where one does not fit,
           up to its last character. */
        for (from = segment;; from = after) {
          READ(from);
          line &= (uint8_t)~AHEAD;
          if (cls == FONTREL_BREAK_SP && (line & HOW) == BROKEN)
            continue;
          advance = TAKE();
          if (advance > room_after(box, pen)) {
            if (cls == FONTREL_BREAK_SP) {
              /* A space the line has no room for ends it, dropped. */
              pen = (int16_t)(pen + room_after(box, pen));
              line = (uint8_t)((line & ~HOW) | TAKEN);
              continue;
            }
            if (advance > room_after(box, box->x)) {
              /* Wider than the box: the text stops before it; a line begun for it is not one. */
              if ((line & HOW) != TAKEN) {
                if (top == box->y)
                  line &= (uint8_t)~STARTED;
                else
                  top = (int16_t)(top - height_of(font, kind) - box->leading);
              }
              return box_end(box, height_of(font, kind), top, line, from - text);
            }
            {
              const int32_t at_top = next_line(box, height_of(font, kind), top, line & STARTED);
              if (at_top == NO_LINE)
                return box_end(box, height_of(font, kind), top, line, from - text);
              top = (int16_t)at_top;
              line |= STARTED;
            }
            pen = box->x;
            line = (uint8_t)((line & ~HOW) | BROKEN);
          }
          kind->put(target, pen, top, glyph, MODE);
          pen = (int16_t)(pen + advance);
          line = (uint8_t)((line & ~HOW) | TAKEN);
          if (from == last)
            break;
        }
        segment = next;
        break;
      }
      /* The line breaks before the segment, which begins the next one. */
      line = (uint8_t)((line & ~HOW) | BROKEN | CLOSED);
    }
    if (segment != next) {
      /* No room for its line: the text stops where the line would have begun, past the leading
         spaces where the line broke. */
      if ((line & HOW) == BROKEN)
        for (READ(segment); cls == FONTREL_BREAK_SP; READ(after))
          segment = after;
      break;
    }
  }
  return box_end(box, height_of(font, kind), top, line, segment - text);
}

#undef READ
#undef TAKE
#undef MODE

/* The widest line's width, each character's glyph found (or the box's width). */
FONTREL_NOINLINE static uint16_t measure(const void *font, const char *text, uint16_t length,
                                         const box_kind *kind) {
  const uint8_t height = height_of(font, kind);
  /* Room for the tallest glyph: a width is measured apart from drawing, and an optimising
     compiler, folding the font's height in, cannot see that a smaller room holds its glyph. */
  const uint8_t *room[FONTREL_GLYPH_ROOM(FONTREL_MAX_HEIGHT)];
  fontrel_glyph *const glyph = (fontrel_glyph *)(void *)room;
  const char *const end = text + length;
  const uint8_t box = height > FONTREL_MAX_HEIGHT ? FONTREL_MAX_HEIGHT : height;
  uint16_t widest = 0;
  uint16_t width = 0;

  while (text != end) {
    const uint16_t code = kind->next(&text, end);
    if (code == '\n') {
      width = 0;
      continue;
    }
    width = add_widths(width, kind->find(font, code, glyph) ? glyph->width : box);
    if (width > widest)
      widest = width;
  }
  return widest;
}

static uint8_t find_in_subset(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_subset_find((const fontrel_subset *)font, code, glyph);
}

static uint8_t find_classic(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_classic_find_unicode((const fontrel_classic *)font, code, glyph);
}

static uint8_t find_in_image(const void *font, uint16_t code, fontrel_glyph *glyph) {
  return fontrel_image_find((const fontrel_image *)font, code, glyph);
}

static uint8_t put_as_runs(const fontrel_panel *runs, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode) {
  (void)mode;
  return fontrel_glyph_runs((const fontrel_runs *)(const void *)runs, x, y, glyph);
}

#define RUNS_TARGET(runs) ((const fontrel_panel *)(const void *)(runs))

/* The calls, each with its kind: decoding, lookup, where the glyphs go, the height. */
#define FONTREL_BOX_CALLS(source, type, FIND, HEIGHT_AT)                                           \
  uint16_t fontrel_##source##_text_width_utf8(const type *font, const char *text,                  \
                                              uint16_t length) {                                   \
    static const box_kind kind = {fontrel_utf8_next, FIND, fontrel_draw_glyph, HEIGHT_AT};         \
    return measure(font, text, length, &kind);                                                     \
  }                                                                                                \
  uint16_t fontrel_##source##_text_width_utf8_P(const type *font, const char *text,                \
                                                uint16_t length) {                                 \
    static const box_kind kind = {fontrel_utf8_next_P, FIND, fontrel_draw_glyph, HEIGHT_AT};       \
    return measure(font, text, length, &kind);                                                     \
  }                                                                                                \
  fontrel_box_end fontrel_##source##_box_utf8(const fontrel_panel *panel, const type *font,        \
                                              const fontrel_box *box, const char *text,            \
                                              uint16_t length, uint8_t mode) {                     \
    static const box_kind kind = {fontrel_utf8_next, FIND, fontrel_draw_glyph, HEIGHT_AT};         \
    return fill_box(panel, font, box, text, length, mode, &kind);                                  \
  }                                                                                                \
  fontrel_box_end fontrel_##source##_box_utf8_P(const fontrel_panel *panel, const type *font,      \
                                                const fontrel_box *box, const char *text,          \
                                                uint16_t length, uint8_t mode) {                   \
    static const box_kind kind = {fontrel_utf8_next_P, FIND, fontrel_draw_glyph, HEIGHT_AT};       \
    return fill_box(panel, font, box, text, length, mode, &kind);                                  \
  }                                                                                                \
  fontrel_box_end fontrel_##source##_runs_box_utf8(const fontrel_runs *runs, const type *font,     \
                                                   const fontrel_box *box, const char *text,       \
                                                   uint16_t length) {                              \
    static const box_kind kind = {fontrel_utf8_next, FIND, put_as_runs, HEIGHT_AT};                \
    return fill_box(RUNS_TARGET(runs), font, box, text, length, 0, &kind);                         \
  }                                                                                                \
  fontrel_box_end fontrel_##source##_runs_box_utf8_P(const fontrel_runs *runs, const type *font,   \
                                                     const fontrel_box *box, const char *text,     \
                                                     uint16_t length) {                            \
    static const box_kind kind = {fontrel_utf8_next_P, FIND, put_as_runs, HEIGHT_AT};              \
    return fill_box(RUNS_TARGET(runs), font, box, text, length, 0, &kind);                         \
  }

FONTREL_BOX_CALLS(subset, fontrel_subset, find_in_subset, offsetof(fontrel_subset, height))
FONTREL_BOX_CALLS(classic, fontrel_classic, find_classic, CLASSIC)
FONTREL_BOX_CALLS(image, fontrel_image, find_in_image, offsetof(fontrel_image, height))
