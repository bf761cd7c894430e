#include "Scenes.h"

#include "fontrel.h"

/* The classic header wants uint8_t and PROGMEM from its includer. */
#ifndef PROGMEM
#define PROGMEM
#endif
#include "font1.h"
#include "jp_subset.h"
#include "kanji_window.h"

/* The start of the glyph binary (Shift_JIS 8140-82F1: symbols, digits, Latin, hiragana), as
   memory-mapped flash would hold the whole of it. */
static uint8_t read_window(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  (void)context;
  if (offset >= sizeof kanji_window || sizeof kanji_window - offset < length)
    return 0;
  for (; length; --length)
    *buffer++ = FONTREL_PGM_BYTE(kanji_window + offset++);
  return 1;
}

const char scene_subset_text[] = "Fontrel 日本語表示\n半角ｶﾀｶﾅと全角カタカナ\n　空白も、記号も！";
static const char program_text[] PROGMEM =
    "Fontrel 日本語表示\n半角ｶﾀｶﾅと全角カタカナ\n　空白も、記号も！";
/* ☃ (U+2603) has no JIS glyph: the box. Bytes, not a literal, so that the subset made from this
   file's literals does not look for it. */
const char scene_snowman[3] = {(char)0xE2, (char)0x98, (char)0x83};
static const char clipped_left[] = "反転表示";
static const char clipped_right[] = "右端";
/* The Shift_JIS texts are bytes too: they are no UTF-8. "ABCｱｲｳ", a newline, こんにちは、 */
static const char sjis_text[] = {'A',        'B',        'C',        (char)0xB1, (char)0xB2,
                                 (char)0xB3, '\n',       (char)0x82, (char)0xB1, (char)0x82,
                                 (char)0xF1, (char)0x82, (char)0xC9, (char)0x82, (char)0xBF,
                                 (char)0x82, (char)0xCD, (char)0x81, (char)0x41};
static const char program_sjis[] PROGMEM = {'A', (char)0xB1, '\n', (char)0x82, (char)0xB1,
                                             (char)0x82, (char)0xF1, (char)0x82};
static const char bench_text[] = "日本語の表示を速く描";
/* The same characters as Unicode values. */
static const uint16_t bench_codes[SCENE_BENCH_GLYPHS] = {0x65E5, 0x672C, 0x8A9E, 0x306E, 0x8868,
                                                         0x793A, 0x3092, 0x901F, 0x304F, 0x63CF};
/* あいうえおかきくけこ */
static const char bench_sjis[] = {(char)0x82, (char)0xA0, (char)0x82, (char)0xA2, (char)0x82,
                                  (char)0xA4, (char)0x82, (char)0xA6, (char)0x82, (char)0xA8,
                                  (char)0x82, (char)0xA9, (char)0x82, (char)0xAB, (char)0x82,
                                  (char)0xAD, (char)0x82, (char)0xAF, (char)0x82, (char)0xB1};

/* A literal's length, its terminating zero left out. */
#define LENGTH(text) ((uint16_t)(sizeof(text) - 1))

void scene_prepare(uint8_t scene, uint8_t *buffer) {
  const uint8_t paper =
      scene == SCENE_SUBSET_CLIPPED || scene == SCENE_CLASSIC_CLIPPED || scene == SCENE_TALL_CLEARED
          ? 0xFF
          : 0x00;
  scene_fill(buffer, SCENE_BYTES, paper);
}

void scene_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset subset = FONTREL_SUBSET(jp);
  const fontrel_classic classic = {FONTS, sizeof FONTS, read_window, 0, 0, 0};
  fontrel_glyph glyph;
  int16_t x;
  uint8_t i;

  switch (scene) {
  case SCENE_SUBSET_TEXT:
    x = fontrel_subset_draw_utf8(&panel, &subset, SCENE_TEXT_X, SCENE_TEXT_Y, scene_subset_text,
                                 LENGTH(scene_subset_text), FONTREL_SET);
    /* On the text's last line, where it ended. */
    fontrel_subset_draw_utf8(&panel, &subset, x, SCENE_TEXT_Y + 2 * jp_HEIGHT, scene_snowman,
                             sizeof scene_snowman, FONTREL_SET);
    break;
  case SCENE_SUBSET_CLIPPED:
    fontrel_subset_draw_utf8(&panel, &subset, -5, 57, clipped_left, LENGTH(clipped_left),
                             FONTREL_CLEAR);
    fontrel_subset_draw_utf8(&panel, &subset, 119, -4, clipped_right, LENGTH(clipped_right),
                             FONTREL_CLEAR);
    /* The glyphs' last row on the panel's: their last band's lower part, blank, past its end. */
    fontrel_subset_draw_utf8(&panel, &subset, 40, 52, clipped_right, LENGTH(clipped_right),
                             FONTREL_CLEAR);
    break;
  case SCENE_CLASSIC_SJIS:
    fontrel_classic_draw_sjis(&panel, &classic, 3, 21, sjis_text, sizeof sjis_text, FONTREL_SET);
    /* Their last row on the panel's: their last band's lower part, blank, past its end. */
    fontrel_classic_draw_sjis(&panel, &classic, 20, 52, bench_sjis, 6, FONTREL_SET);
    break;
  case SCENE_BENCH_SUBSET_Y0:
  case SCENE_BENCH_SUBSET_Y3:
    fontrel_subset_draw_utf8(&panel, &subset, 0, scene == SCENE_BENCH_SUBSET_Y0 ? 0 : 3, bench_text,
                             LENGTH(bench_text), FONTREL_SET);
    break;
  case SCENE_SUBSET_LIT_CLIPPED:
    fontrel_subset_draw_utf8(&panel, &subset, -5, 0, clipped_left, LENGTH(clipped_left),
                             FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &subset, -3, 21, clipped_left, LENGTH(clipped_left),
                             FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &subset, 113, 40, clipped_right, LENGTH(clipped_right),
                             FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &subset, 115, 51, clipped_right, LENGTH(clipped_right),
                             FONTREL_SET);
    /* Onto one page row each, to an odd number of columns. */
    fontrel_subset_draw_utf8(&panel, &subset, -1, 49, clipped_right, LENGTH(clipped_right),
                             FONTREL_SET);
    break;
  case SCENE_CLASSIC_CLIPPED:
    fontrel_classic_draw_sjis(&panel, &classic, -7, -5, sjis_text, sizeof sjis_text, FONTREL_CLEAR);
    fontrel_classic_draw_sjis(&panel, &classic, 100, 54, bench_sjis, sizeof bench_sjis,
                              FONTREL_CLEAR);
    /* Their last row on the panel's: their last band's lower part, blank, past its end. */
    fontrel_classic_draw_sjis(&panel, &classic, 60, 52, bench_sjis, 6, FONTREL_CLEAR);
    /* The box, from RAM like the classic glyphs: U+2603 is in neither part. */
    fontrel_classic_draw_utf8(&panel, &classic, 122, 30, scene_snowman, sizeof scene_snowman,
                              FONTREL_CLEAR);
    break;
  case SCENE_BENCH_CLASSIC_Y0:
  case SCENE_BENCH_CLASSIC_Y3:
    fontrel_classic_draw_sjis(&panel, &classic, 0, scene == SCENE_BENCH_CLASSIC_Y0 ? 0 : 3,
                              bench_sjis, sizeof bench_sjis, FONTREL_SET);
    break;
  case SCENE_BENCH_GLYPHS_Y0:
  case SCENE_BENCH_GLYPHS_Y3:
    for (i = 0, x = 0; i < SCENE_BENCH_GLYPHS; ++i) {
      if (fontrel_subset_find(&subset, bench_codes[i], &glyph))
        x = (int16_t)(x + fontrel_draw_glyph(&panel, x, scene == SCENE_BENCH_GLYPHS_Y0 ? 0 : 3,
                                             &glyph, FONTREL_SET));
    }
    break;
  case SCENE_PROGRAM_TEXT:
    x = fontrel_subset_draw_utf8_P(&panel, &subset, SCENE_TEXT_X, SCENE_TEXT_Y, program_text,
                                   LENGTH(program_text), FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &subset, x, SCENE_TEXT_Y + 2 * jp_HEIGHT, scene_snowman,
                             sizeof scene_snowman, FONTREL_SET);
    /* Below it, cut at the panel's bottom; its last lead byte has no trail byte: the box. */
    fontrel_classic_draw_sjis_P(&panel, &classic, 90, 45, program_sjis, sizeof program_sjis,
                                FONTREL_SET);
    break;
  case SCENE_TALL_TEXT:
  case SCENE_TALL_LIT:
  case SCENE_TALL_CLEARED:
    scene_draw_tall(scene, buffer);
    break;
  default:
    break;
  }
}
