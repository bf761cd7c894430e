// Japanese text on a 128x64 SSD1306 OLED over I2C, with the Fontrel library.
//
// jp_font.h holds the glyphs of this sketch's string literals and nothing else. Remake it after
// changing them (the Shinonome 12-dot fonts, as the README shows):
//   fontrel-cli subset --font shnmk12.bdf --font shnm6x12r.bdf --name jp SSD1306_I2C.ino jp_font.h
#include <Wire.h>
#include <fontrel.h>

#include "jp_font.h"

static const uint8_t kDisplayAddress = 0x3C;

// The display's memory as the library draws it: 8 pages of 128 column bytes.
static uint8_t page_buffer[128 * 64 / 8];

static void send_command(uint8_t command) {
  Wire.beginTransmission(kDisplayAddress);
  Wire.write(0x00);
  Wire.write(command);
  Wire.endTransmission();
}

static void display_begin() {
  static const uint8_t commands[] PROGMEM = {
      0xAE,       // display off
      0xD5, 0x80, // clock
      0xA8, 0x3F, // 64 rows
      0xD3, 0x00, // no offset
      0x40,       // start line 0
      0x8D, 0x14, // charge pump on
      0x20, 0x00, // horizontal addressing: pages one after the other
      0xA1, 0xC8, // column 0 on the left, page 0 at the top
      0xDA, 0x12, // COM pins
      0x81, 0xCF, // contrast
      0xD9, 0xF1, // precharge
      0xDB, 0x40, // VCOMH
      0xA4, 0xA6, // show the memory, not inverted
      0xAF,       // display on
  };
  for (uint8_t i = 0; i < sizeof commands; ++i) {
    send_command(pgm_read_byte(&commands[i]));
  }
}

// The whole page buffer to the display, 16 bytes a transmission (Wire buffers 32).
static void display_show() {
  send_command(0x21); // columns 0-127
  send_command(0);
  send_command(127);
  send_command(0x22); // pages 0-7
  send_command(0);
  send_command(7);
  for (uint16_t i = 0; i < sizeof page_buffer; i += 16) {
    Wire.beginTransmission(kDisplayAddress);
    Wire.write(0x40);
    Wire.write(page_buffer + i, 16);
    Wire.endTransmission();
  }
}

static const fontrel_panel panel = {page_buffer, 128, 64};

static int16_t draw(const fontrel_subset &font, int16_t x, int16_t y, const char *text,
                    uint8_t mode = FONTREL_SET) {
  return fontrel_subset_draw_utf8(&panel, &font, x, y, text, strlen(text), mode);
}

void setup() {
  Wire.begin();
  Wire.setClock(400000);
  display_begin();
}

void loop() {
  const fontrel_subset font = FONTREL_SUBSET(jp);
  // The digits the counter needs are in a literal, so that the subset holds them.
  static const char digits[] = "0123456789";
  char seconds[8];
  uint8_t length = 0;
  unsigned long value = millis() / 1000;

  memset(page_buffer, 0, sizeof page_buffer);
  // A lit bar with the title cut out of it.
  memset(page_buffer, 0xFF, 2 * 128);
  draw(font, 4, 2, "こんにちは、世界！", FONTREL_CLEAR);
  draw(font, 0, 20, "Fontrelで日本語を表示");
  draw(font, 0, 34, "半角ｶﾀｶﾅも ABC 123");
  do {
    seconds[length++] = digits[value % 10];
    value /= 10;
  } while (value && length < sizeof seconds - 1);
  int16_t x = draw(font, 0, 50, "経過 ");
  while (length) {
    const char digit[2] = {seconds[--length], 0};
    x = draw(font, x, 50, digit);
  }
  draw(font, x, 50, " 秒");
  display_show();
  delay(200);
}
