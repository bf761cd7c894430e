// Japanese text on a 128x64 ST7920 LCD (the LCD12864 and 3D-printer display boards) over its
// serial interface, with the Fontrel library drawing in rows: the ST7920's graphics memory is
// row after row, bit 7 the leftmost pixel. FONTREL_LAYOUT, defined before fontrel.h is included,
// chooses the library's code for rows; the subset must be made for rows too.
//
// jp_font.h holds the glyphs of this sketch's string literals and nothing else. Remake it after
// changing them (the Shinonome 12-dot fonts, as the README shows):
//   fontrel-cli subset --layout rows --font shnmk12.bdf --font shnm6x12r.bdf --name jp
//     ST7920_SPI.ino jp_font.h        (one line)
//
// Wiring: the LCD's RS (chip select) to pin 10, R/W (data) to pin 11, E (clock) to pin 13,
// PSB to ground (serial mode).
#define FONTREL_LAYOUT FONTREL_ROWS
#include <fontrel.h>

#include "jp_font.h"

static const uint8_t kChipSelect = 10;
static const uint8_t kData = 11;
static const uint8_t kClock = 13;

// The display's memory as the library draws it: 64 rows of 16 bytes.
static uint8_t rows[128 / 8 * 64];
static const fontrel_panel panel = {rows, 128, 64};

// The strings stay in flash.
static const char kTitle[] PROGMEM = "温度と湿度";

static void send_byte(uint8_t byte) {
  for (uint8_t bit = 0x80; bit; bit >>= 1) {
    digitalWrite(kData, (byte & bit) ? HIGH : LOW);
    digitalWrite(kClock, HIGH);
    digitalWrite(kClock, LOW);
  }
}

// An instruction (data 0) or a byte of data (data 1): the sync byte, then the byte's two halves,
// each in the high half of a byte of its own.
static void send(uint8_t data, uint8_t value) {
  digitalWrite(kChipSelect, HIGH);
  send_byte(data ? 0xFA : 0xF8);
  send_byte(value & 0xF0);
  send_byte((uint8_t)(value << 4));
  digitalWrite(kChipSelect, LOW);
  delayMicroseconds(80);
}

static void display_begin() {
  pinMode(kChipSelect, OUTPUT);
  pinMode(kData, OUTPUT);
  pinMode(kClock, OUTPUT);
  delay(50);
  send(0, 0x30); // basic instructions
  send(0, 0x0C); // display on
  send(0, 0x01); // clear the text memory
  delay(2);
  send(0, 0x34); // extended instructions
  send(0, 0x36); // graphics on
}

// The graphics memory is 32 rows of 256 pixels: rows 32-63 of the panel are the right half of
// rows 0-31, from horizontal address 8 on.
static void display_show() {
  for (uint8_t y = 0; y < 64; ++y) {
    send(0, (uint8_t)(0x80 | (y & 31)));
    send(0, y < 32 ? 0x80 : 0x88);
    for (uint8_t i = 0; i < 16; ++i) {
      send(1, rows[y * 16 + i]);
    }
  }
}

static int16_t draw_P(const fontrel_subset &font, int16_t x, int16_t y, const char *text,
                      uint8_t mode = FONTREL_SET) {
  return fontrel_subset_draw_utf8_P(&panel, &font, x, y, text, strlen_P(text), mode);
}

void setup() { display_begin(); }

void loop() {
  const fontrel_subset font = FONTREL_SUBSET(jp);
  memset(rows, 0, sizeof rows);
  // A lit bar with the title cut out of it.
  memset(rows, 0xFF, 16 * 14);
  draw_P(font, 4, 1, kTitle, FONTREL_CLEAR);
  draw_P(font, 0, 20, (const char *)F("ST7920で日本語を表示"));
  draw_P(font, 0, 34, (const char *)F("半角ｶﾀｶﾅも ABC 123"));
  draw_P(font, 0, 50, (const char *)F("温度 23℃ 湿度 45％"));
  display_show();
  delay(1000);
}
