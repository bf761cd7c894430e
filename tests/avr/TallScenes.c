/* The 24-dot scenes, in a file of their own: the 24-dot subset is made from its one literal, and
   the benchmark scenes' code stays as it was. */
#include "Scenes.h"

#include "fontrel.h"
#include "tall_subset.h"

#include <string.h>

const char scene_tall_text[] = "漢字24ドット\n表示テスト\n大きな文字\n字";

/* Where the tall scenes put a glyph of the 24-dot subset (U+2603, which it lacks, being the box,
   from RAM): aligned whole, over the top, over the bottom; moved down by 3 to 6 rows whole, over
   the top, over the bottom and the right, over the left; the box aligned. */
static const struct {
  uint16_t code;
  int16_t x;
  int16_t y;
} tall_glyphs[] = {{0x6F22, 0, 0},     {0x5B57, 26, -16}, {0x8868, 50, 48}, {0x793A, 74, 3},
                   {0x0032, 100, -20}, {0x2603, 110, 45}, {0x30C9, -7, 27}, {0x2603, 30, 30},
                   {0x2603, 60, -18},  {0x2603, 84, 40}};

void scene_draw_tall(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset tall = FONTREL_SUBSET(tall);
  fontrel_glyph glyph;
  int16_t x;
  uint8_t i;

  if (scene == SCENE_TALL_TEXT) {
    x = fontrel_subset_draw_utf8(&panel, &tall, SCENE_TALL_X, SCENE_TALL_Y, scene_tall_text,
                                 (uint16_t)strlen(scene_tall_text), FONTREL_SET);
    fontrel_subset_draw_utf8(&panel, &tall, x, SCENE_TALL_Y + 3 * tall_HEIGHT, scene_snowman,
                             sizeof scene_snowman, FONTREL_SET);
    return;
  }
  for (i = 0; i < sizeof tall_glyphs / sizeof tall_glyphs[0]; ++i) {
    if (!fontrel_subset_find(&tall, tall_glyphs[i].code, &glyph))
      fontrel_missing_glyph(&glyph, tall_HEIGHT);
    fontrel_draw_glyph(&panel, tall_glyphs[i].x, tall_glyphs[i].y, &glyph,
                       scene == SCENE_TALL_LIT ? FONTREL_SET : FONTREL_CLEAR);
  }
}
