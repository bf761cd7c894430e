/* The test program: each scene between its markers (see SimulatedChip.h). Built with
   TINY_SCENES defined, the ATtiny85's scenes on its small panel; with FAR_SCENES, the
   ATmega2560's; with IMAGE_SCENES, those drawn from storage images; with BOX_SCENES, text broken
   into lines in boxes; with BENCH_SCENES, the benchmark's. */
#include "Scenes.h"
#ifdef TINY_SCENES
#include "TinyScenes.h"
#define PROGRAM_BYTES TINY_BYTES
#define PROGRAM_COUNT TINY_COUNT
#define program_prepare tiny_prepare
#define program_draw tiny_draw
#elif defined(FAR_SCENES)
#include "FarScenes.h"
#define PROGRAM_BYTES SCENE_BYTES
#define PROGRAM_COUNT FAR_COUNT
#define program_prepare far_prepare
#define program_draw far_draw
#elif defined(IMAGE_SCENES)
#include "ImageScenes.h"
#define PROGRAM_BYTES SCENE_BYTES
#define PROGRAM_COUNT IMAGE_COUNT
#define program_prepare image_prepare
#define program_draw image_draw
#elif defined(BOX_SCENES)
#include "BoxScenes.h"
#define PROGRAM_BYTES SCENE_BYTES
#define PROGRAM_COUNT BOX_COUNT
#define program_prepare box_prepare
#define program_draw box_draw
#elif defined(BENCH_SCENES)
#include "BenchScenes.h"
#define PROGRAM_BYTES SCENE_BYTES
#define PROGRAM_COUNT BENCH_COUNT
#define program_prepare bench_prepare
#define program_draw bench_draw
#else
#define PROGRAM_BYTES SCENE_BYTES
#define PROGRAM_COUNT SCENE_COUNT
#define program_prepare scene_prepare
#define program_draw scene_draw
#endif

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

/* The page buffer between guard bytes, in one object so that nothing else lies between them. */
struct {
  uint8_t before[SCENE_GUARD_BYTES];
  uint8_t bytes[PROGRAM_BYTES];
  uint8_t after[SCENE_GUARD_BYTES];
} page_buffer;

int main(void) {
  uint8_t scene;
  uint8_t i;
  for (scene = 0; scene < PROGRAM_COUNT; ++scene) {
    for (i = 0; i < SCENE_GUARD_BYTES; ++i) {
      page_buffer.before[i] = SCENE_GUARD_BYTE(i);
      page_buffer.after[i] = SCENE_GUARD_BYTE(SCENE_GUARD_BYTES + i);
    }
    program_prepare(scene, page_buffer.bytes);
    GPIOR0 = scene;
    program_draw(scene, page_buffer.bytes);
    GPIOR0 = (uint8_t)(0x80 | scene);
  }
  GPIOR0 = 0xFF;
  cli();
  sleep_enable();
  sleep_cpu();
  return 0;
}
