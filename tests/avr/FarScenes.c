/*
 * Draws one lit text per scene from the kanji16 subset onto a cleared panel; the scene number
 * indexes both text and start position, so it must be below FAR_COUNT.
 */
#include "FarScenes.h"

#include "Scenes.h"

#include "fontrel.h"
#include "kanji16_subset.h"

#include <string.h>

void far_prepare(uint8_t scene, uint8_t *buffer) {
  (void)scene;
  scene_fill(buffer, SCENE_BYTES, 0);
}

void far_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset font = FONTREL_SUBSET(kanji16);
  const char *const text = far_texts[scene];

  fontrel_subset_draw_utf8(&panel, &font, far_at[scene][0], far_at[scene][1], text,
                           (uint16_t)strlen(text), FONTREL_SET);
}
