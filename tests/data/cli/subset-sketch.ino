// A sketch whose literals are the text it shows; ☃ in a comment is not looked for.
#include <Wire.h>
#include "jp_font.h"

const char title[] PROGMEM = "温度";

void show(const __FlashStringHelper *format, char unit);

void loop() {
  show(F("湿度 %d%%"), 'C');
  show(F(u8"気圧\n"), '\'');
  /* "コメント" */
}
