#include "BenchScenes.h"

#include "BoxScenes.h"
#include "Scenes.h"
#include "fontrel.h"
#include "jp_subset.h"
#include "mid_subset.h"
#include "tall_subset.h"

static const char text[] = "日本語の表示を速く描";
/* The same characters as Unicode values. */
static const uint16_t codes[BENCH_GLYPHS] = {0x65E5, 0x672C, 0x8A9E, 0x306E, 0x8868,
                                             0x793A, 0x3092, 0x901F, 0x304F, 0x63CF};
/* Ten 24-dot glyphs of the tall scene's text. */
static const char tall_text[] = "漢字表示テスト大きな";

#define LENGTH(literal) ((uint16_t)(sizeof(literal) - 1))

static void no_work(void *context, int16_t x, int16_t y, uint8_t length) {
  (void)context;
  (void)x;
  (void)y;
  (void)length;
}

void bench_prepare(uint8_t scene, uint8_t *buffer) {
  const uint8_t kind = (uint8_t)((scene - 1u) / BENCH_OFFSETS);
  const uint8_t paper = scene && (kind == BENCH_TEXT_DARK || kind == BENCH_GLYPHS_DARK) ? 0xFF : 0;
  scene_fill(buffer, SCENE_BYTES, paper);
}

void bench_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset font = FONTREL_SUBSET(jp);
  const fontrel_subset mid = FONTREL_SUBSET(mid);
  const fontrel_subset tall = FONTREL_SUBSET(tall);
  const fontrel_runs runs = {no_work, 0, 0, 0, SCENE_WIDTH, SCENE_HEIGHT};
  const uint8_t kind = (uint8_t)((scene - 1u) / BENCH_OFFSETS);
  const uint8_t offset = (uint8_t)((scene - 1u) % BENCH_OFFSETS);
  /* Where the glyphs start: the offset is the y within a page in pages, the x in rows. */
  const int16_t y = FONTREL_IN_ROWS ? 0 : offset;
  int16_t x = FONTREL_IN_ROWS ? offset : 0;
  const uint8_t mode = kind == BENCH_TEXT_DARK || kind == BENCH_GLYPHS_DARK ? FONTREL_CLEAR
                                                                            : FONTREL_SET;
  fontrel_glyph glyph;
  uint8_t i;

  if (scene == 0)
    return;
  switch (kind) {
  case BENCH_TEXT_LIT:
  case BENCH_TEXT_DARK:
    fontrel_subset_draw_utf8(&panel, &font, x, y, text, LENGTH(text), mode);
    break;
  case BENCH_GLYPHS_LIT:
  case BENCH_GLYPHS_DARK:
    for (i = 0; i < BENCH_GLYPHS; ++i) {
      if (fontrel_subset_find(&font, codes[i], &glyph))
        x = (int16_t)(x + fontrel_draw_glyph(&panel, x, y, &glyph, mode));
    }
    break;
  case BENCH_RUNS:
    fontrel_subset_runs_utf8(&runs, &font, x, y, text, LENGTH(text));
    break;
  case BENCH_CLIPPED:
    /* Every glyph over the top edge, the first over the left one too. */
    fontrel_subset_draw_utf8(&panel, &font, (int16_t)(x - 5), (int16_t)(y - 6), text,
                             LENGTH(text), FONTREL_SET);
    break;
  case BENCH_MID_TEXT:
    /* Five glyphs a line, as below. */
    fontrel_subset_draw_utf8(&panel, &mid, x, y, text, LENGTH(text) / 2, FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &mid, x, (int16_t)(y + 16), text + LENGTH(text) / 2,
                             LENGTH(text) / 2, FONTREL_SET);
    break;
  case BENCH_BOX_TEXT:
  case BENCH_BOX_LINES:
    box_bench(kind == BENCH_BOX_LINES, buffer, x, y);
    break;
  case BENCH_TALL_TEXT:
    /* Five glyphs a line, so that they stay on the panel. */
    fontrel_subset_draw_utf8(&panel, &tall, x, y, tall_text, LENGTH(tall_text) / 2, FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &tall, x, (int16_t)(y + 24), tall_text + LENGTH(tall_text) / 2,
                             LENGTH(tall_text) / 2, FONTREL_SET);
    break;
  default:
    break;
  }
}
