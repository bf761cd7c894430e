/* The test program for the ATmega328P: each scene between its markers (see SimulatedChip.h). */
#include "Scenes.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

uint8_t page_buffer[SCENE_BYTES];

int main(void) {
  uint8_t scene;
  for (scene = 0; scene < SCENE_COUNT; ++scene) {
    scene_prepare(scene, page_buffer);
    GPIOR0 = scene;
    scene_draw(scene, page_buffer);
    GPIOR0 = (uint8_t)(0x80 | scene);
  }
  GPIOR0 = 0xFF;
  cli();
  sleep_enable();
  sleep_cpu();
  return 0;
}
