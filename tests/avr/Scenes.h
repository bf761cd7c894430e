/* What the simulated chip and the host both draw, from the same sources: the page buffers must
   come out equal. */
#ifndef FONTREL_SCENES_H
#define FONTREL_SCENES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCENE_WIDTH 128
#define SCENE_HEIGHT 64
#define SCENE_BYTES (SCENE_WIDTH * SCENE_HEIGHT / 8)
/* Bytes either side of the chip program's page buffer that no scene may write, holding
   SCENE_GUARD_BYTE(i) (i counted from the first of them). */
#define SCENE_GUARD_BYTES 16
#define SCENE_GUARD_BYTE(i) ((uint8_t)((i)&1 ? 0xA5 : 0x5A))
/* Full-width glyphs drawn in each benchmark scene. */
#define SCENE_BENCH_GLYPHS 10

enum {
  SCENE_EMPTY,            /* nothing between the markers: their own cost */
  SCENE_SUBSET_TEXT,      /* a subset's text, half and full width, lines, a missing character */
  SCENE_SUBSET_CLIPPED,   /* clear mode on a lit panel, clipped at all four edges */
  SCENE_CLASSIC_SJIS,     /* Shift_JIS text from FONTS and the binary through a callback, the
                             last line on the panel's last rows */
  SCENE_BENCH_SUBSET_Y0,  /* full-width glyphs from a subset at a page-aligned y */
  SCENE_BENCH_SUBSET_Y3,  /* the same at y 3 */
  SCENE_BENCH_CLASSIC_Y0, /* full-width glyphs from the binary through the callback */
  SCENE_BENCH_CLASSIC_Y3,
  SCENE_BENCH_GLYPHS_Y0, /* the subset's glyphs by Unicode value, found and drawn: no UTF-8 */
  SCENE_BENCH_GLYPHS_Y3,
  SCENE_SUBSET_LIT_CLIPPED, /* lit text cut at the sides to an odd number of columns, at aligned
                               and unaligned y, onto one page row and two */
  SCENE_CLASSIC_CLIPPED, /* clear mode on a lit panel from RAM (the binary, FONTS, the box), clipped
                            at all four edges */
  SCENE_TALL_TEXT,       /* 24-dot text, full and half width, in lines from above the panel to
                            its last row, clipped at all four edges, and the box after it */
  SCENE_TALL_LIT,        /* 24-dot glyphs and the box at aligned and unaligned y, whole and clipped
                            at every edge */
  SCENE_TALL_CLEARED,    /* the same darkened on a lit panel */
  SCENE_PROGRAM_TEXT,    /* SCENE_SUBSET_TEXT's text read from program memory, the same picture;
                            Shift_JIS from program memory, darkened */
  SCENE_COUNT
};

/* SCENE_SUBSET_TEXT: this text at (SCENE_TEXT_X, SCENE_TEXT_Y), then the snowman (three bytes of
   UTF-8) where it ends. */
#define SCENE_TEXT_X 2
#define SCENE_TEXT_Y 3
extern const char scene_subset_text[];
extern const char scene_snowman[3];
/* SCENE_TALL_TEXT: this text at (SCENE_TALL_X, SCENE_TALL_Y), 24 dots, then the snowman. */
#define SCENE_TALL_X (-5)
#define SCENE_TALL_Y (-9)
extern const char scene_tall_text[];

/* Every byte of a panel set to `paper`: each program's start of a scene. */
static inline void scene_fill(uint8_t *buffer, uint16_t bytes, uint8_t paper) {
  for (; bytes; --bytes)
    *buffer++ = paper;
}

/* The panel as the scene starts from it (outside the measured time). */
void scene_prepare(uint8_t scene, uint8_t *buffer);
void scene_draw(uint8_t scene, uint8_t *buffer);
/* scene_draw's 24-dot scenes. */
void scene_draw_tall(uint8_t scene, uint8_t *buffer);

#ifdef __cplusplus
}
#endif

#endif
