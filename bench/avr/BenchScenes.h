/* The benchmark's scenes on the simulated ATmega328P: ten full-width glyphs of the scenes' 12-dot
   subset (and of a 16-dot and a 24-dot one) drawn each way at each of the eight offsets within a
   byte: the y within a page in pages, the x within a row's byte in rows. */
#ifndef FONTREL_BENCH_SCENES_H
#define FONTREL_BENCH_SCENES_H

#include <stdint.h>

#define BENCH_GLYPHS 10
#define BENCH_OFFSETS 8

enum {
  BENCH_TEXT_LIT,    /* UTF-8 text: decode, lookup, draw */
  BENCH_TEXT_DARK,   /* the same darkened on a lit panel */
  BENCH_GLYPHS_LIT,  /* glyph calls by Unicode value: lookup, draw */
  BENCH_GLYPHS_DARK, /* the same darkened */
  BENCH_RUNS,        /* the glyphs' runs to a callback that does nothing */
  BENCH_CLIPPED,     /* UTF-8 text cut at the top and the left edges */
  BENCH_MID_TEXT,    /* 16-dot UTF-8 text */
  BENCH_TALL_TEXT,   /* 24-dot UTF-8 text */
  BENCH_BOX_TEXT,    /* the box scenes' message broken into lines in its box (their subset) */
  BENCH_BOX_LINES,   /* the same text broken by hand with newlines, drawn by draw_utf8: the same
                        glyphs at the same places */
  BENCH_KINDS
};
/* Scene 0 is empty: the markers' and the call's own cost. */
#define BENCH_SCENE(kind, offset) (1 + (kind)*BENCH_OFFSETS + (offset))
#define BENCH_COUNT BENCH_SCENE(BENCH_KINDS, 0)

void bench_prepare(uint8_t scene, uint8_t *buffer);
void bench_draw(uint8_t scene, uint8_t *buffer);

#endif
