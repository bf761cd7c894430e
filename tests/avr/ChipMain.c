/* The test program for the ATmega328P: each scene between its markers (see SimulatedChip.h). */
#include "Scenes.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

/* The page buffer between guard bytes, in one object so that nothing else lies between them. */
struct {
  uint8_t before[SCENE_GUARD_BYTES];
  uint8_t bytes[SCENE_BYTES];
  uint8_t after[SCENE_GUARD_BYTES];
} page_buffer;

int main(void) {
  uint8_t scene;
  uint8_t i;
  for (scene = 0; scene < SCENE_COUNT; ++scene) {
    for (i = 0; i < SCENE_GUARD_BYTES; ++i) {
      page_buffer.before[i] = SCENE_GUARD_BYTE(i);
      page_buffer.after[i] = SCENE_GUARD_BYTE(SCENE_GUARD_BYTES + i);
    }
    scene_prepare(scene, page_buffer.bytes);
    GPIOR0 = scene;
    scene_draw(scene, page_buffer.bytes);
    GPIOR0 = (uint8_t)(0x80 | scene);
  }
  GPIOR0 = 0xFF;
  cli();
  sleep_enable();
  sleep_cpu();
  return 0;
}
