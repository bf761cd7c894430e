/* Text broken into lines in boxes, from a 12-dot subset of this file's texts (box_subset.h): the
   box scenes' program on the chip, the same scenes on the host, and the benchmark's box. */
#ifndef FONTREL_BOX_SCENES_H
#define FONTREL_BOX_SCENES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A two-sentence message in a box of the 128x64 panel, as `render --box 124x60 --at 2,2` draws
   it; the same text with a newline wherever the box breaks it, which draw_utf8 draws alike. */
#define BOX_MESSAGE_X 2
#define BOX_MESSAGE_Y 2
#define BOX_MESSAGE_WIDTH 124
#define BOX_MESSAGE_HEIGHT 60
/* Its glyphs: its characters but the newlines. */
#define BOX_MESSAGE_GLYPHS 35
extern const char box_message[];
extern const char box_message_lines[];

/* The examples in a narrow box, its 、。 hanging, a row between lines: more than it
   holds (`render --box 70x62 --at 5,1 --hang --leading 1`). */
#define BOX_RULES_X 5
#define BOX_RULES_Y 1
#define BOX_RULES_WIDTH 70
#define BOX_RULES_HEIGHT 62
#define BOX_RULES_LEADING 1
extern const char box_rules[];

enum {
  BOX_EMPTY,   /* nothing between the markers: their own cost */
  BOX_MESSAGE, /* the message in its box */
  BOX_LINES,   /* the message broken by hand, drawn by draw_utf8: the same picture */
  BOX_PROGRAM, /* the message read from program memory: the same picture */
  BOX_RULES,   /* the examples, hanging */
  BOX_RUNS,    /* the examples as runs, lit by the callback: the same picture */
  BOX_RULES_P, /* the examples read from program memory: the same picture */
  BOX_DARK,    /* the examples darkened on a lit panel, in a box over the left and bottom edges */
  BOX_COUNT
};

void box_prepare(uint8_t scene, uint8_t *buffer);
void box_draw(uint8_t scene, uint8_t *buffer);
/* The benchmark's: the message in its box moved to (x, y), or the same glyphs at the same places
   drawn as text broken by hand. */
void box_bench(uint8_t by_hand, uint8_t *buffer, int16_t x, int16_t y);

#ifdef __cplusplus
}
#endif

#endif
