/*
 * Draws text and a missing character's box from the tiny subset onto a 48 by 16 panel.
 * tiny_prepare must fill the buffer first, lit for the scene that clears pixels and dark
 * otherwise.
 */
#include "TinyScenes.h"

#include "Scenes.h"

#include "fontrel.h"
#include "tiny_subset.h"

static const char text[] = "日本語ｶﾅ\n表示";
/* ☃, in no font: the box, drawn from RAM. Bytes, so that the subset does not look for it. */
static const char snowman[3] = {(char)0xE2, (char)0x98, (char)0x83};
static const char left[] = "反転表示";
static const char right[] = "右端";

#define LENGTH(literal) ((uint16_t)(sizeof(literal) - 1))

void tiny_prepare(uint8_t scene, uint8_t *buffer) {
  const uint8_t paper = scene == TINY_CLIPPED ? 0xFF : 0x00;
  scene_fill(buffer, TINY_BYTES, paper);
}

void tiny_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, TINY_WIDTH, TINY_HEIGHT};
  const fontrel_subset subset = FONTREL_SUBSET(tiny);
  int16_t x;

  switch (scene) {
  case TINY_TEXT:
    x = fontrel_subset_draw_utf8(&panel, &subset, 2, 3, text, LENGTH(text), FONTREL_SET);
    /* The text's one newline puts its end a glyph height below y 3, so the box follows on the
       second line. */
    fontrel_subset_draw_utf8(&panel, &subset, x, 3 + tiny_HEIGHT, snowman, sizeof snowman,
                             FONTREL_SET);
    break;
  case TINY_CLIPPED:
    fontrel_subset_draw_utf8(&panel, &subset, -5, 9, left, LENGTH(left), FONTREL_CLEAR);
    fontrel_subset_draw_utf8(&panel, &subset, 37, -4, right, LENGTH(right), FONTREL_CLEAR);
    /* Negative x and y cut the box at the panel's top left corner. */
    fontrel_subset_draw_utf8(&panel, &subset, -7, -9, snowman, sizeof snowman, FONTREL_CLEAR);
    break;
  default:
    break;
  }
}
