/* Text from storage images in external storage: on the chip read through the harness's storage
   registers, on the host from the same bytes in memory. */
#ifndef FONTREL_IMAGE_SCENES_H
#define FONTREL_IMAGE_SCENES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The storage: the 12-dot image at IMAGE_12_AT, the 16-dot one at IMAGE_16_AT, each with up to
   IMAGE_ROOM bytes. */
#define IMAGE_12_AT 0x00000ul
#define IMAGE_16_AT 0x80000ul
#define IMAGE_ROOM 0x80000ul

enum {
  IMAGE_EMPTY,       /* nothing between the markers: their own cost */
  IMAGE_TEXT_12,     /* 12-dot text, half and full width, lines, the box for the snowman */
  IMAGE_TEXT_16,     /* the same at 16 dots */
  IMAGE_CLIPPED_12,  /* darkened on a lit panel, clipped at all four edges; a block of mixed
                        widths (Ａ and ｱ) */
  IMAGE_BENCH_Y0,    /* ten full-width 12-dot glyphs in text, at a page-aligned y */
  IMAGE_BENCH_Y3,    /* the same at y 3 */
  IMAGE_GLYPHS_Y0,   /* the same found by Unicode value and drawn by glyph calls */
  IMAGE_SJIS_12,     /* Shift_JIS text through the image's Shift_JIS table, clipped at the bottom */
  IMAGE_KANA,        /* ten kana of one block of 128 codes in text, at a page-aligned y */
  IMAGE_KANA_CACHED, /* the same with a cache of the block's record */
  IMAGE_COUNT
};

#define IMAGE_TEXT_12_X 2
#define IMAGE_TEXT_12_Y 3
extern const char image_text_12[];
#define IMAGE_TEXT_16_X (-3)
#define IMAGE_TEXT_16_Y 5
extern const char image_text_16[];

/* On the host, the storage the scenes read. */
extern const uint8_t *image_storage;
extern uint32_t image_storage_bytes;

void image_prepare(uint8_t scene, uint8_t *buffer);
void image_draw(uint8_t scene, uint8_t *buffer);

#ifdef __cplusplus
}
#endif

#endif
