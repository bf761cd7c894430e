/* Fontrel: Japanese text on monochrome displays.

   The panel is the display's memory in one of four layouts, chosen when the library is compiled
   by defining FONTREL_LAYOUT:
   - FONTREL_PAGES (the default), as SSD1306 and SH1106 controllers take it: page p (rows 8p to
     8p + 7) is `width` bytes, one per column, bit 0 the top row;
   - FONTREL_PAGES_MSB, the same with bit 7 on top (FONTREL_MSB_TOP says the same);
   - FONTREL_ROWS, as ST7920, Sharp memory LCDs and e-paper take it: row after row of
     (width + 7) / 8 bytes, bit 7 the leftmost pixel, the last byte's unused bits left alone;
   - FONTREL_ROWS_LSB, the same with bit 0 the leftmost pixel (XBM).

   Glyphs come from a subset font in program memory (written by `fontrel-cli subset`), from a
   storage image (`fontrel-cli image`) through a read callback, or from Fontrel's classic outputs:
   the half-width FONTS header in program memory, and the Unicode table and glyph binary through a
   read callback. Nothing is allocated; nothing is kept between
   calls. */
#ifndef FONTREL_H
#define FONTREL_H

#include <stdint.h>

#include "fontrel_formats.h"
#include "fontrel_pgm.h"

#ifdef __cplusplus
extern "C" {
#endif

#include "fontrel_layout.h"
#define FONTREL_BIT_ORDER_MSB_TOP (FONTREL_LAYOUT == FONTREL_PAGES_MSB)
#define FONTREL_IN_ROWS (FONTREL_LAYOUT == FONTREL_ROWS || FONTREL_LAYOUT == FONTREL_ROWS_LSB)
#include "fontrel_layout_names.h"

/* The tallest glyph the library draws; a glyph it makes or reads into RAM is at most that many
   columns by as many rows. At most FONTREL_LARGEST_MAX_HEIGHT: a glyph's bytes are read in one
   call, which counts them in a byte. */
#ifndef FONTREL_MAX_HEIGHT
#define FONTREL_MAX_HEIGHT 24
#endif
#define FONTREL_LARGEST_MAX_HEIGHT 56
#if FONTREL_MAX_HEIGHT < 1 || FONTREL_MAX_HEIGHT > FONTREL_LARGEST_MAX_HEIGHT
#error "FONTREL_MAX_HEIGHT must be 1 to 56"
#endif
/* The widest glyph the library draws, as fontrel-cli takes them; columns past it are cut. */
#define FONTREL_MAX_WIDTH 32
/* The bytes of a glyph `size` dots square, as the box for a missing character is. */
#define FONTREL_SQUARE_BYTES(size) ((size) * (((size) + 7) / 8))
/* Room for the glyphs the library makes or reads into RAM: the largest box, and where subsets are
   read from far flash the widest glyph copied out of it. */
#if FONTREL_FAR_FLASH && FONTREL_MAX_WIDTH > FONTREL_MAX_HEIGHT
#define FONTREL_GLYPH_BUFFER_BYTES (FONTREL_MAX_WIDTH * ((FONTREL_MAX_HEIGHT + 7) / 8))
#else
#define FONTREL_GLYPH_BUFFER_BYTES FONTREL_SQUARE_BYTES(FONTREL_MAX_HEIGHT)
#endif

/* A count of a glyph's bytes in RAM: a byte where the largest glyph buffer's size fits one, as
   with the default height, two where it does not, so that no size wraps round. */
#if FONTREL_GLYPH_BUFFER_BYTES > 255
typedef uint16_t fontrel_glyph_size;
#else
typedef uint8_t fontrel_glyph_size;
#endif

/* What the decoders return for a sequence they cannot take; no font has a glyph for it, so it
   is drawn as the missing-character box unless a subset holds U+FFFD. */
#define FONTREL_REPLACEMENT 0xFFFDu

/* The caller's display memory: width * (height / 8) bytes in pages (rows past the last whole
   page are not drawn), (width + 7) / 8 * height in rows. A panel whose width or height is not
   positive is not drawn on. */
typedef struct {
  uint8_t *bytes;
  int16_t width;
  int16_t height;
} fontrel_panel;

enum { FONTREL_SET = 0, FONTREL_CLEAR = 1 };

/* One glyph ready to draw, in the panel's layout: in pages, `height` rows in (height + 7) / 8
   bands of `width` column bytes, the rows of its last band past `height` blank; in rows, `height`
   rows of (width + 7) / 8 bytes, the bits past `width` blank. `bits` points into
   program memory when in_program_memory is set, else into RAM (often `buffer`, for glyphs that
   had to be read or made). */
typedef struct {
  const uint8_t *bits;
  uint8_t width;
  uint8_t height;
  uint8_t in_program_memory;
  uint8_t buffer[FONTREL_GLYPH_BUFFER_BYTES];
} fontrel_glyph;

/* Text decoding. Each call takes one character from *text, never reading at or past end, and
   moves *text past it. */
uint16_t fontrel_utf8_next(const char **text, const char *end);
/* Shift_JIS: a single byte gives its value, a double-byte character lead << 8 | trail; a lead
   byte without a valid trail byte gives FONTREL_REPLACEMENT. */
uint16_t fontrel_sjis_next(const char **text, const char *end);
/* The same from text in program memory. */
uint16_t fontrel_utf8_next_P(const char **text, const char *end);
uint16_t fontrel_sjis_next_P(const char **text, const char *end);

/* Draws the glyph with its cell's top-left pixel at (x, y), clipped to the panel. FONTREL_SET
   lights the glyph's ink, FONTREL_CLEAR darkens it. Returns the advance (the glyph's width). */
uint8_t fontrel_draw_glyph(const fontrel_panel *panel, int16_t x, int16_t y,
                           const fontrel_glyph *glyph, uint8_t mode);
/* The glyph drawn for a character the font lacks: a box in a size x size cell. */
void fontrel_missing_glyph(fontrel_glyph *glyph, uint8_t size);

/* A subset font, as `fontrel-cli subset --name NAME` writes it: `count` sorted Unicode values,
   count + 1 column starts (glyph i is columns starts[i] to starts[i + 1] - 1; in rows, where each
   glyph's rows begin on a byte, from starts[i] rounded up to a multiple of 8), and the glyph
   bytes, in the panel's layout, in arrays of FONTREL_SUBSET_CHUNK glyphs each (chunks[i / 256]
   holds glyph i, from the column starts[i & ~255]). `step`, the largest power of two not above
   count (0 for none), is the lookup's first step. The column starts are counted modulo 65536: a
   glyph's place within its array is a difference of two, which is right in 16 bits however large
   the subset. On chips with flash past 64 KB, which 16-bit pointers cannot reach, the arrays are
   found by their full addresses instead: NAME_far(0) is the codes', NAME_far(1) the starts',
   NAME_far(2 + i) the array of chunk i. Make one with FONTREL_SUBSET(NAME). */
#define FONTREL_SUBSET_CHUNK 256u
enum { FONTREL_FAR_CODES = 0, FONTREL_FAR_STARTS = 1, FONTREL_FAR_CHUNKS = 2 };
typedef struct {
#if FONTREL_FAR_FLASH
  fontrel_far_address (*far)(uint16_t array);
#else
  const uint16_t *codes;
  const uint16_t *starts;
  const uint8_t *const *chunks;
#endif
  uint16_t count;
  uint16_t step;
  uint8_t height;
} fontrel_subset;

/* The largest power of two not above n, 0 for 0: a subset's `step`. */
#define FONTREL_SUBSET_STEP(n)                                                                     \
  ((uint16_t)((n) >= 0x8000u   ? 0x8000u                                                           \
              : (n) >= 0x4000u ? 0x4000u                                                           \
              : (n) >= 0x2000u ? 0x2000u                                                           \
              : (n) >= 0x1000u ? 0x1000u                                                           \
              : (n) >= 0x0800u ? 0x0800u                                                           \
              : (n) >= 0x0400u ? 0x0400u                                                           \
              : (n) >= 0x0200u ? 0x0200u                                                           \
              : (n) >= 0x0100u ? 0x0100u                                                           \
              : (n) >= 0x0080u ? 0x0080u                                                           \
              : (n) >= 0x0040u ? 0x0040u                                                           \
              : (n) >= 0x0020u ? 0x0020u                                                           \
              : (n) >= 0x0010u ? 0x0010u                                                           \
              : (n) >= 0x0008u ? 0x0008u                                                           \
              : (n) >= 0x0004u ? 0x0004u                                                           \
              : (n) >= 0x0002u ? 0x0002u                                                           \
              : (n) >= 0x0001u ? 0x0001u                                                           \
                               : 0u))

/* The subset's descriptor, from the arrays and macros of its header. It refuses to compile when
   the header's layout is not the library's ("size of unnamed array is negative"). */
#define FONTREL_SUBSET(NAME)                                                                       \
  {                                                                                                \
    FONTREL_SUBSET_ARRAYS(NAME),                                                                   \
        (uint16_t)(NAME##_COUNT + 0 * sizeof(char[NAME##_LAYOUT == FONTREL_LAYOUT ? 1 : -1])),     \
        FONTREL_SUBSET_STEP(NAME##_COUNT), NAME##_HEIGHT                                           \
  }

#if FONTREL_FAR_FLASH
#define FONTREL_SUBSET_ARRAYS(NAME) NAME##_far
#else
#define FONTREL_SUBSET_ARRAYS(NAME) NAME##_codes, NAME##_starts, NAME##_chunks
#endif

/* Finds the glyph of a Unicode value; 0 when the subset lacks it. On chips with far flash, a
   glyph whose bytes lie past 64 KB is copied into the glyph's buffer. */
uint8_t fontrel_subset_find(const fontrel_subset *font, uint16_t code, fontrel_glyph *glyph);
/* Draws UTF-8 text; a newline starts the next line `height` rows lower, back at x. Returns the
   x where the next character would go. */
int16_t fontrel_subset_draw_utf8(const fontrel_panel *panel, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length, uint8_t mode);

/* The same with the text in program memory (PROGMEM, or F() cast to const char *), `length`
   bytes of it (strlen_P), with the same guarantees: nothing is read at or past its end. */
int16_t fontrel_subset_draw_utf8_P(const fontrel_panel *panel, const fontrel_subset *font,
                                   int16_t x, int16_t y, const char *text, uint16_t length,
                                   uint8_t mode);

/* Reads `length` bytes at `offset` of external storage into `buffer`; returns 0 on failure. */
typedef uint8_t (*fontrel_read_fn)(void *context, uint32_t offset, uint8_t *buffer, uint8_t length);

/* Fontrel's classic outputs, FONTREL_CLASSIC_HEIGHT dots: `fonts` is the header's FONTS array in
   program memory (fonts_size bytes, 12 per code from 32 up, without gaps), the half-width glyphs;
   the Unicode table and the glyph binary are read through `read`, at table_at and binary_at. Either
   part may be absent (fonts NULL, or read NULL). */
typedef struct {
  const uint8_t *fonts;
  uint16_t fonts_size;
  fontrel_read_fn read;
  void *context;
  uint32_t table_at;
  uint32_t binary_at;
} fontrel_classic;

/* Finds a glyph by Unicode value: U+0020-U+007E and U+FF61-U+FF9F in FONTS, the rest through
   the table and the binary. 0 when the font lacks it or a read fails. */
uint8_t fontrel_classic_find_unicode(const fontrel_classic *font, uint16_t code,
                                     fontrel_glyph *glyph);
/* Finds a glyph by Shift_JIS code: 20-7E and A1-DF in FONTS, double-byte codes in the binary. */
uint8_t fontrel_classic_find_sjis(const fontrel_classic *font, uint16_t code, fontrel_glyph *glyph);
int16_t fontrel_classic_draw_utf8(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode);
int16_t fontrel_classic_draw_sjis(const fontrel_panel *panel, const fontrel_classic *font,
                                  int16_t x, int16_t y, const char *text, uint16_t length,
                                  uint8_t mode);
/* The same with the text in program memory. */
int16_t fontrel_classic_draw_utf8_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode);
int16_t fontrel_classic_draw_sjis_P(const fontrel_panel *panel, const fontrel_classic *font,
                                    int16_t x, int16_t y, const char *text, uint16_t length,
                                    uint8_t mode);

/* A cache the caller may give an image (fontrel_image_use_cache), kept between calls: the block
   record last read, which the next glyph of the same 128 codes (kana, a run of kanji, ASCII)
   finds without reading the top table or the record again: one read, the glyph's. */
typedef struct {
  uint16_t block; /* 1 + the number of the block of codes whose record is held; 0 for none */
  uint8_t record[FONTREL_IMAGE_RECORD_BYTES];
} fontrel_image_cache;

/* A storage image (`fontrel-cli image`, its bytes in fontrel_formats.h) in external storage: its
   `length` bytes at `at`, read through `read`. Filled by fontrel_image_open from the image's
   header; the caller keeps it, and the cache if it gives one; nothing else is kept. */
typedef struct {
  fontrel_read_fn read;
  void *context;
  uint32_t at;
  uint32_t length;
  uint32_t top_at;
  uint32_t records_at;
  uint32_t shift_jis_at;
  uint32_t glyphs_at;
  fontrel_image_cache *cache;
  uint16_t blocks;
  uint8_t height;
  uint8_t layout; /* FONTREL_PAGES ...: the library's own unless opened in any layout */
} fontrel_image;

/* What fontrel_image_open says of an image. */
enum {
  FONTREL_IMAGE_OPEN = 0,
  FONTREL_IMAGE_UNREADABLE = 1,   /* the read failed */
  FONTREL_IMAGE_NO_IMAGE = 2,     /* no image, or one of another version */
  FONTREL_IMAGE_OTHER_LAYOUT = 3, /* its glyphs are not in the library's FONTREL_LAYOUT */
  FONTREL_IMAGE_DAMAGED = 4       /* a height, count or offset the image cannot hold */
};

/* Reads and checks the header of the image at `at` in storage of which `length` bytes from `at`
   belong to it; FONTREL_IMAGE_OPEN when the image can be drawn from. A glyph whose index or bytes
   lie past the image's end is then drawn as the missing-character box: nothing outside the image
   is read. */
uint8_t fontrel_image_open(fontrel_image *image, fontrel_read_fn read, void *context, uint32_t at,
                           uint32_t length);
/* The same for an image in any of the four layouts, whose glyphs are then found in that layout
   (image->layout), not the library's: for tools that read images made for other panels, as
   fontrel-cli does. The drawing calls take only images in the library's layout. */
uint8_t fontrel_image_open_any_layout(fontrel_image *image, fontrel_read_fn read, void *context,
                                      uint32_t at, uint32_t length);
/* fontrel_image_open for an image mapped into the address space (ESP32 partitions, RP2040 XIP
   flash). */
uint8_t fontrel_image_open_memory(fontrel_image *image, const uint8_t *bytes, uint32_t length);
/* Gives an opened image the cache, emptied (0 for none). */
void fontrel_image_use_cache(fontrel_image *image, fontrel_image_cache *cache);
/* Finds the glyph of a Unicode value, reading it into the glyph's buffer: three reads, the top
   table's entry, the block record and the glyph (one, with a cache holding its block's record).
   0 when the image lacks it, or a read fails or finds the image damaged. */
uint8_t fontrel_image_find(const fontrel_image *image, uint16_t code, fontrel_glyph *glyph);
/* Finds a glyph by Shift_JIS code: single-byte codes as their Unicode values (20-7E, and A1-DF as
   the half-width katakana U+FF61-U+FF9F), double-byte codes in the image's Shift_JIS table
   (`fontrel-cli image --shift-jis`): two reads, its entry and the glyph. */
uint8_t fontrel_image_find_sjis(const fontrel_image *image, uint16_t code, fontrel_glyph *glyph);
int16_t fontrel_image_draw_utf8(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length, uint8_t mode);
int16_t fontrel_image_draw_sjis(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length, uint8_t mode);
/* The same with the text in program memory. */
int16_t fontrel_image_draw_utf8_P(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                  int16_t y, const char *text, uint16_t length, uint8_t mode);
int16_t fontrel_image_draw_sjis_P(const fontrel_panel *panel, const fontrel_image *image, int16_t x,
                                  int16_t y, const char *text, uint16_t length, uint8_t mode);

/* Pixel runs, for drawing through a graphics library's own line calls: each horizontal run of a
   glyph's ink within the rectangle `left` <= x < `right`, `top` <= y < `bottom` is handed to
   `run` as its leftmost pixel and its length, row by row from the top, left to right. The glyphs
   are those of the library's layout; no panel memory is touched. */
typedef void (*fontrel_run_fn)(void *context, int16_t x, int16_t y, uint8_t length);
typedef struct {
  fontrel_run_fn run;
  void *context;
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
} fontrel_runs;

/* The runs of one glyph with its cell's top-left pixel at (x, y); returns its advance. */
uint8_t fontrel_glyph_runs(const fontrel_runs *runs, int16_t x, int16_t y,
                           const fontrel_glyph *glyph);
/* The runs of text, laid out as the drawing calls lay it out; they return the same x. */
int16_t fontrel_subset_runs_utf8(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                 int16_t y, const char *text, uint16_t length);
int16_t fontrel_classic_runs_utf8(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length);
int16_t fontrel_classic_runs_sjis(const fontrel_runs *runs, const fontrel_classic *font, int16_t x,
                                  int16_t y, const char *text, uint16_t length);
int16_t fontrel_image_runs_utf8(const fontrel_runs *runs, const fontrel_image *image, int16_t x,
                                int16_t y, const char *text, uint16_t length);
/* The subset's runs of text in program memory. */
int16_t fontrel_subset_runs_utf8_P(const fontrel_runs *runs, const fontrel_subset *font, int16_t x,
                                   int16_t y, const char *text, uint16_t length);

#ifdef __cplusplus
}
#endif

/* The width of text, and text broken into lines to fit a box. */
#include "fontrel_break.h"

#endif
