/*
 * Draws the same few texts through the library's different entry points (box, hand-broken lines,
 * program memory, runs), so that their pictures can be compared. box_prepare must fill the buffer
 * before box_draw, which only lights or darkens pixels on what is already there. box_bench draws
 * the message alone, at a place the caller chooses.
 */
#include "BoxScenes.h"

#include "Scenes.h"
#include "box_subset.h"
#include "fontrel.h"
#include "fontrel_bits.h"

#ifndef PROGMEM
#define PROGMEM
#endif

/* Each text in RAM and in program memory. */
#define MESSAGE "今日は一日晴れでした。明日の最高気温は23℃、湿度は45%の予想です。"
/* The first line stops at 9 characters of 12 dots, 108 of the box's 124: た would still fit at 120,
   but 。 would then begin the next line. A change to MESSAGE or to the box's width needs these
   breaks redone. */
#define MESSAGE_LINES "今日は一日晴れでし\nた。明日の最高気温は\n23℃、湿度は45%の予\n想です。"
#define RULES                                                                                      \
  "「ですね。」と言った。ちょっと待って……コーヒー(株)温度23℃、湿度45% https://example.com/a"
const char box_message[] = MESSAGE;
const char box_message_lines[] = MESSAGE_LINES;
const char box_rules[] = RULES;
static const char message_P[] PROGMEM = MESSAGE;
static const char rules_P[] PROGMEM = RULES;

/* Bytes of UTF-8, not characters, without the final zero. */
#define LENGTH(text) ((uint16_t)(sizeof(text) - 1))

/* Lights a run of the panel's pixels, in its layout. */
static void light_run(void *context, int16_t x, int16_t y, uint8_t length) {
  /* The context is the buffer itself, as set in box_draw's runs. Nothing is clipped here: x and y
     must lie on the panel. */
  uint8_t *const bytes = (uint8_t *)context;
  for (; length; --length, ++x) {
#if FONTREL_IN_ROWS
    /* Pixel (10, 3) on the 128-wide panel is in byte 3 * 16 + 1 = 49, column bit 2. */
    bytes[(uint16_t)y * (SCENE_WIDTH / 8) + (uint16_t)(x >> 3)] |= FONTREL_COLUMN_BIT(x & 7);
#else
    /* Pixel (5, 10) is in page 1, byte 128 + 5 = 133, row bit 2. */
    bytes[(uint16_t)(y >> 3) * SCENE_WIDTH + (uint16_t)x] |= FONTREL_ROW_BIT(y & 7);
#endif
  }
}

void box_prepare(uint8_t scene, uint8_t *buffer) {
  /* The dark scene clears pixels, which would leave no trace on a blank panel. */
  scene_fill(buffer, SCENE_BYTES, scene == BOX_DARK ? 0xFF : 0x00);
}

void box_draw(uint8_t scene, uint8_t *buffer) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset font = FONTREL_SUBSET(box);
  const fontrel_box message = {
      BOX_MESSAGE_X, BOX_MESSAGE_Y, BOX_MESSAGE_WIDTH, BOX_MESSAGE_HEIGHT, 0, 0};
  const fontrel_box rules = {BOX_RULES_X,      BOX_RULES_Y,       BOX_RULES_WIDTH,
                             BOX_RULES_HEIGHT, BOX_RULES_LEADING, FONTREL_BOX_HANG};
  /* Covers columns -7 to 72 and rows 30 to 69, so 7 columns and 6 rows fall off the panel. */
  const fontrel_box over = {-7, 30, 80, 40, 0, FONTREL_BOX_HANG};
  const fontrel_runs runs = {light_run, buffer, 0, 0, SCENE_WIDTH, SCENE_HEIGHT};

  switch (scene) {
  case BOX_MESSAGE:
    fontrel_subset_box_utf8(&panel, &font, &message, box_message, LENGTH(MESSAGE), FONTREL_SET);
    break;
  case BOX_LINES:
    fontrel_subset_draw_utf8(&panel, &font, BOX_MESSAGE_X, BOX_MESSAGE_Y, box_message_lines,
                             LENGTH(MESSAGE_LINES), FONTREL_SET);
    break;
  case BOX_PROGRAM:
    /* On the chip a PROGMEM array must go to a _P function: an ordinary read through its address
       would fetch RAM. */
    fontrel_subset_box_utf8_P(&panel, &font, &message, message_P, LENGTH(MESSAGE), FONTREL_SET);
    break;
  case BOX_RULES:
    fontrel_subset_box_utf8(&panel, &font, &rules, box_rules, LENGTH(RULES), FONTREL_SET);
    break;
  case BOX_RUNS:
    fontrel_subset_runs_box_utf8(&runs, &font, &rules, box_rules, LENGTH(RULES));
    break;
  case BOX_RULES_P:
    fontrel_subset_box_utf8_P(&panel, &font, &rules, rules_P, LENGTH(RULES), FONTREL_SET);
    break;
  case BOX_DARK:
    fontrel_subset_box_utf8(&panel, &font, &over, box_rules, LENGTH(RULES), FONTREL_CLEAR);
    break;
  default:
    break;
  }
}

void box_bench(uint8_t by_hand, uint8_t *buffer, int16_t x, int16_t y) {
  const fontrel_panel panel = {buffer, SCENE_WIDTH, SCENE_HEIGHT};
  const fontrel_subset font = FONTREL_SUBSET(box);
  const fontrel_box box = {x, y, BOX_MESSAGE_WIDTH, BOX_MESSAGE_HEIGHT, 0, 0};
  if (by_hand)
    fontrel_subset_draw_utf8(&panel, &font, x, y, box_message_lines, LENGTH(MESSAGE_LINES),
                             FONTREL_SET);
  else
    fontrel_subset_box_utf8(&panel, &font, &box, box_message, LENGTH(MESSAGE), FONTREL_SET);
}
