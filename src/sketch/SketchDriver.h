#pragma once

#include "panel/PanelLayout.h"

#include <string>

// The part of a sketch that talks to the display: what it includes, how it starts the display,
// how it sends one band of 8 rows (band_bytes, in the panel's layout) to its place and how it
// shows what was sent. A few lines each, as the library's examples drive their displays.
struct SketchDriver {
  std::string description; // "a 128x64 SSD1306 OLED over I2C"
  std::string includes;
  std::string wiring; // comment lines
  std::string code;   // display_begin, send_band(band), display_show
};

// The driver for a panel of the size in the layout: pages, an SSD1306 over I2C; rows, an ST7920
// at 128x64, else an e-paper panel with an SSD1680-family controller over SPI; the layouts with
// bit 7 on top or bit 0 leftmost, whose controllers vary, the bands over the serial port.
SketchDriver DriverFor(int width, int height, PanelLayout layout);
