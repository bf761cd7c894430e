/* What the simulated ATtiny85 (no mul: the library's C loops) and the host both draw: a panel
   small enough to leave the stack room in its 512 bytes of RAM. */
#ifndef FONTREL_TINY_SCENES_H
#define FONTREL_TINY_SCENES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TINY_WIDTH 48
#define TINY_HEIGHT 16
#define TINY_BYTES (TINY_WIDTH * TINY_HEIGHT / 8)

enum {
  TINY_EMPTY,   /* nothing between the markers */
  TINY_TEXT,    /* lit text at an unaligned y, half and full width, a second line cut at the
                   bottom, the box */
  TINY_CLIPPED, /* darkened text on a lit panel, clipped at all four edges */
  TINY_COUNT
};

void tiny_prepare(uint8_t scene, uint8_t *buffer);
void tiny_draw(uint8_t scene, uint8_t *buffer);

#ifdef __cplusplus
}
#endif

#endif
