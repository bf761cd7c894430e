/* What the simulated ATmega2560 draws from a subset of more than 64 KB (4958 16-dot glyphs of
   efont, U+4E00 to U+65FF), which lies in flash from below 64 KB to past 128 KB: its codes, its
   starts and its first glyphs only far reads reach. */
#ifndef FONTREL_FAR_SCENES_H
#define FONTREL_FAR_SCENES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  FAR_EMPTY,   /* nothing between the markers */
  FAR_TEXT,    /* lit text at an unaligned y, glyphs of the subset's first array and its last,
                  the last cut at the right */
  FAR_CLIPPED, /* lit text cut at the left, the top and the bottom */
  FAR_COUNT
};

/* Each scene's text and where it starts: what `render` draws to compare. */
extern const char *const far_texts[FAR_COUNT];
extern const int16_t far_at[FAR_COUNT][2];

void far_prepare(uint8_t scene, uint8_t *buffer);
void far_draw(uint8_t scene, uint8_t *buffer);

#ifdef __cplusplus
}
#endif

#endif
