/*
 * Draws text and single glyphs from two storage images into a page buffer. image_prepare has to
 * run with IMAGE_EMPTY first, since only then are the images opened that the later scenes draw
 * from. read_storage supplies their bytes, asking the harness on the chip and copying from
 * image_storage on the host.
 */
#include "ImageScenes.h"

#include "Scenes.h"
#include "fontrel.h"

#include <string.h>

#ifdef __AVR__
#include <avr/io.h>
#endif

const char image_text_12[] = "Fontrel 日本語表示\n半角ｶﾀｶﾅと全角カタカナ\n　空白も、記号も！☃";
const char image_text_16[] = "SDカードから\n16ドット表示ｶﾅ☃";
static const char clipped_left[] = "反転表示";
static const char clipped_right[] = "右端";
static const char mixed[] = "ＡｱＡｱ";
/* "ABCｱｲｳ", a newline, こんにちは、 */
static const char sjis_text[] = {'A',        'B',        'C',        (char)0xB1, (char)0xB2,
                                 (char)0xB3, '\n',       (char)0x82, (char)0xB1, (char)0x82,
                                 (char)0xF1, (char)0x82, (char)0xC9, (char)0x82, (char)0xBF,
                                 (char)0x82, (char)0xCD, (char)0x81, (char)0x41};
static const char kana_text[] = "あいうえおかきくけこ";
static const char bench_text[] = "日本語の表示を速く描";
static const uint16_t bench_codes[SCENE_BENCH_GLYPHS] = {0x65E5, 0x672C, 0x8A9E, 0x306E, 0x8868,
                                                         0x793A, 0x3092, 0x901F, 0x304F, 0x63CF};

const uint8_t *image_storage;
uint32_t image_storage_bytes;

/* The storage's reader (the harness counts the cycles within it apart): on the chip, the
   request to GPIOR1 and the answer from GPIOR2. */
uint8_t read_storage(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  (void)context;
#ifdef __AVR__
  /* One request is five writes in this order, the offset's low byte first: 12 bytes at 0x80010 go
     out as 10, 00, 08, 00, 0C. */
  GPIOR1 = (uint8_t)offset;
  GPIOR1 = (uint8_t)(offset >> 8);
  GPIOR1 = (uint8_t)(offset >> 16);
  GPIOR1 = (uint8_t)(offset >> 24);
  GPIOR1 = length;
  /* The first read is the status, zero for a refusal that leaves the buffer untouched; each later
     read takes one data byte. */
  if (!GPIOR2)
    return 0;
  for (; length; --length)
    *buffer++ = GPIOR2;
#else
  /* Subtracting after the first test cannot wrap, as offset + length could. With 100 bytes stored,
     offset 96 and length 5 fail because 4 < 5. */
  if (offset > image_storage_bytes || image_storage_bytes - offset < length)
    return 0;
  memcpy(buffer, image_storage + offset, length);
#endif
  return 1;
}

/* The images, opened before the scenes that draw from them, and a cache for the 12-dot one. */
static fontrel_image image_12;
static fontrel_image image_16;
static fontrel_image_cache cache_12;

#define LENGTH(text) ((uint16_t)(sizeof(text) - 1))

void image_prepare(uint8_t scene, uint8_t *buffer) {
  if (scene == IMAGE_EMPTY) {
    fontrel_image_open(&image_12, read_storage, 0, IMAGE_12_AT, IMAGE_ROOM);
    fontrel_image_open(&image_16, read_storage, 0, IMAGE_16_AT, IMAGE_ROOM);
  }
  /* The clipped scene clears pixels, which would not show on a dark panel. */
  scene_fill(buffer, SCENE_BYTES, scene == IMAGE_CLIPPED_12 ? 0xFF : 0x00);
}

void image_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  fontrel_glyph glyph;
  int16_t x;
  uint8_t i;

  switch (scene) {
  case IMAGE_TEXT_12:
    fontrel_image_draw_utf8(&panel, &image_12, IMAGE_TEXT_12_X, IMAGE_TEXT_12_Y, image_text_12,
                            LENGTH(image_text_12), FONTREL_SET);
    break;
  case IMAGE_TEXT_16:
    fontrel_image_draw_utf8(&panel, &image_16, IMAGE_TEXT_16_X, IMAGE_TEXT_16_Y, image_text_16,
                            LENGTH(image_text_16), FONTREL_SET);
    break;
  case IMAGE_CLIPPED_12:
    /* Twelve rows from y 57 reach 68, so the last five fall below the panel; the next text starts
       four rows above it. */
    fontrel_image_draw_utf8(&panel, &image_12, -5, 57, clipped_left, LENGTH(clipped_left),
                            FONTREL_CLEAR);
    fontrel_image_draw_utf8(&panel, &image_12, 119, -4, clipped_right, LENGTH(clipped_right),
                            FONTREL_CLEAR);
    fontrel_image_draw_utf8(&panel, &image_12, 40, 29, mixed, LENGTH(mixed), FONTREL_CLEAR);
    break;
  case IMAGE_BENCH_Y0:
  case IMAGE_BENCH_Y3:
    fontrel_image_draw_utf8(&panel, &image_12, 0, scene == IMAGE_BENCH_Y0 ? 0 : 3, bench_text,
                            LENGTH(bench_text), FONTREL_SET);
    break;
  case IMAGE_GLYPHS_Y0:
    for (i = 0, x = 0; i < SCENE_BENCH_GLYPHS; ++i) {
      /* A code the image lacks is skipped and leaves x where it was, so the next glyph takes its
         place. */
      if (fontrel_image_find(&image_12, bench_codes[i], &glyph))
        x = (int16_t)(x + fontrel_draw_glyph(&panel, x, 0, &glyph, FONTREL_SET));
    }
    break;
  case IMAGE_KANA:
  case IMAGE_KANA_CACHED:
    /* image_12 is shared by the scenes, so the cache is detached again after drawing. */
    fontrel_image_use_cache(&image_12, scene == IMAGE_KANA_CACHED ? &cache_12 : 0);
    fontrel_image_draw_utf8(&panel, &image_12, 0, 8, kana_text, LENGTH(kana_text), FONTREL_SET);
    fontrel_image_use_cache(&image_12, 0);
    break;
  case IMAGE_SJIS_12:
    /* The array has no terminating zero, so its whole size is the length. */
    fontrel_image_draw_sjis(&panel, &image_12, 3, 45, sjis_text, sizeof sjis_text, FONTREL_SET);
    break;
  default:
    break;
  }
}
