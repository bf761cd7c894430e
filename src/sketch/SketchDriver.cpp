/*
 * Builds the display half of a generated Arduino sketch as text. DriverFor chooses one of four
 * sketch texts by layout and, for rows, also by size, and Filled puts the panel's numbers in place
 * of the text's @NAME@ marks. Each text defines the same three functions, display_begin, send_band
 * and display_show, which the sketch calls in that order. Each also reads the array band_bytes,
 * which the sketch has to declare above the text.
 */
#include "sketch/SketchDriver.h"

namespace {

// The code with each @NAME@ replaced by its value.
std::string Filled(std::string code, int width, int height) {
  // For a 128x32 panel WIDTH becomes 128, LAST_COLUMN 127, LAST_ROW 31 and COM_PINS 0x02. The
  // controllers take the last index rather than a count, hence the - 1.
  const std::pair<const char *, std::string> values[] = {
      {"@WIDTH@", std::to_string(width)},
      {"@LAST_COLUMN@", std::to_string(width - 1)},
      {"@LAST_ROW@", std::to_string(height - 1)},
      {"@LAST_PAGE@", std::to_string((height + 7) / 8 - 1)},
      // COM pins: alternate for 64 rows, sequential for fewer.
      {"@COM_PINS@", height > 32 ? "0x12" : "0x02"},
  };
  // Works on the by-value copy, so the constant texts stay as they are. A mark that the text lacks
  // is not found and changes nothing.
  for (const auto &[name, value] : values) {
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at)) {
      code.replace(at, std::string(name).size(), value);
      // Goes on behind the inserted value, so that the value is not searched itself and a mark may
      // occur several times, as @LAST_COLUMN@ does in the e-paper text.
      at += value.size();
    }
  }
  return code;
}

// Command bytes go out behind the control byte 0x00, display data behind 0x40. send_band first
// sets the address window to the whole width of one page, which also moves the write position to
// column 0, so a band does not depend on where the one before it ended. 128 columns take 8
// transmissions of 17 bytes, control byte included. The controller shows its memory as it is
// written, which leaves display_show empty.
const char *const kSsd1306 = R"(static const uint8_t kDisplayAddress = 0x3C;

static void send_command(uint8_t command) {
  Wire.beginTransmission(kDisplayAddress);
  Wire.write(0x00);
  Wire.write(command);
  Wire.endTransmission();
}

static void display_begin() {
  static const uint8_t commands[] PROGMEM = {
      0xAE,                   // display off
      0xD5, 0x80,             // clock
      0xA8, @LAST_ROW@,       // rows
      0xD3, 0x00,             // no offset
      0x40,                   // start line 0
      0x8D, 0x14,             // charge pump on
      0x20, 0x00,             // horizontal addressing
      0xA1, 0xC8,             // column 0 on the left, page 0 at the top
      0xDA, @COM_PINS@,       // COM pins
      0x81, 0xCF,             // contrast
      0xD9, 0xF1,             // precharge
      0xDB, 0x40,             // VCOMH
      0xA4, 0xA6,             // show the memory, not inverted
      0xAF,                   // display on
  };
  Wire.begin();
  Wire.setClock(400000);
  for (uint8_t i = 0; i < sizeof commands; ++i) {
    send_command(pgm_read_byte(&commands[i]));
  }
}

// Page `band` of the display, 16 bytes a transmission (Wire buffers 32).
static void send_band(uint8_t band) {
  send_command(0x21); // columns
  send_command(0);
  send_command(@LAST_COLUMN@);
  send_command(0x22); // this page only
  send_command(band);
  send_command(band);
  for (uint16_t i = 0; i < sizeof band_bytes; i += 16) {
    const uint16_t left = sizeof band_bytes - i;
    Wire.beginTransmission(kDisplayAddress);
    Wire.write(0x40);
    Wire.write(band_bytes + i, left < 16 ? left : 16);
    Wire.endTransmission();
  }
}

static void display_show() {}
)";

// A value such as 0xA5 travels as the sync byte, 0xA0 and 0x50. The graphics address is set row
// first, then column, and needs the extended instructions that display_begin leaves switched on.
// For band 5 and r = 3, y is 43: the row address is 0x80 | 11 = 0x8B and the column address 0x88.
// The column then advances by itself over the 16 bytes of the row. That 16 is 128 / 8, fixed here
// and not filled in.
const char *const kSt7920 = R"(static const uint8_t kChipSelect = 10;
static const uint8_t kData = 11;
static const uint8_t kClock = 13;

static void send_byte(uint8_t byte) {
  for (uint8_t bit = 0x80; bit; bit >>= 1) {
    digitalWrite(kData, (byte & bit) ? HIGH : LOW);
    digitalWrite(kClock, HIGH);
    digitalWrite(kClock, LOW);
  }
}

// An instruction (data 0) or a byte of data (data 1): the sync byte, then the byte's two halves.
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

// Rows 32-63 are the right half of rows 0-31 in the graphics memory.
static void send_band(uint8_t band) {
  for (uint8_t r = 0; r < 8; ++r) {
    const uint8_t y = (uint8_t)(band * 8 + r);
    send(0, (uint8_t)(0x80 | (y & 31)));
    send(0, y < 32 ? 0x80 : 0x88);
    for (uint8_t i = 0; i < 16; ++i) {
      send(1, band_bytes[r * 16 + i]);
    }
  }
}

static void display_show() {}
)";

// The panel held the wide way: the controller's gate lines are the panel's columns, its source
// bytes 8 of the panel's rows each, so band b is source byte b of every gate.
const char *const kEpaper = R"(static const uint8_t kChipSelect = 10;
static const uint8_t kDataCommand = 9;
static const uint8_t kReset = 8;
static const uint8_t kBusy = 7;

static void send(uint8_t data, uint8_t value) {
  digitalWrite(kDataCommand, data ? HIGH : LOW);
  digitalWrite(kChipSelect, LOW);
  SPI.transfer(value);
  digitalWrite(kChipSelect, HIGH);
}

static void wait_while_busy() {
  while (digitalRead(kBusy) == HIGH) {
    delay(1);
  }
}

static void display_begin() {
  pinMode(kChipSelect, OUTPUT);
  pinMode(kDataCommand, OUTPUT);
  pinMode(kReset, OUTPUT);
  pinMode(kBusy, INPUT);
  digitalWrite(kChipSelect, HIGH);
  SPI.begin();
  SPI.beginTransaction(SPISettings(4000000, MSBFIRST, SPI_MODE0));
  digitalWrite(kReset, LOW);
  delay(10);
  digitalWrite(kReset, HIGH);
  delay(10);
  wait_while_busy();
  send(0, 0x12); // software reset
  wait_while_busy();
  send(0, 0x01); // gate lines: the panel's columns
  send(1, (uint8_t)(@LAST_COLUMN@ & 0xFF));
  send(1, (uint8_t)(@LAST_COLUMN@ >> 8));
  send(1, 0x00);
  send(0, 0x11); // addresses count up, source byte first
  send(1, 0x03);
  send(0, 0x3C); // white border
  send(1, 0x05);
  send(0, 0x18); // the built-in temperature sensor
  send(1, 0x80);
}

// Rows 8 * band to 8 * band + 7 as source byte `band` of gates 0 to @LAST_COLUMN@; the
// controller's 1 is white.
static void send_band(uint8_t band) {
  send(0, 0x44);
  send(1, band);
  send(1, band);
  send(0, 0x45);
  send(1, 0);
  send(1, 0);
  send(1, (uint8_t)(@LAST_COLUMN@ & 0xFF));
  send(1, (uint8_t)(@LAST_COLUMN@ >> 8));
  send(0, 0x4E);
  send(1, band);
  send(0, 0x4F);
  send(1, 0);
  send(1, 0);
  send(0, 0x24);
  for (uint16_t x = 0; x < @WIDTH@; ++x) {
    uint8_t column = 0;
    for (uint8_t r = 0; r < 8; ++r) {
      if (band_bytes[r * kStride + (x >> 3)] & (0x80 >> (x & 7))) {
        column |= (uint8_t)(0x80 >> r);
      }
    }
    send(1, (uint8_t)~column);
  }
}

// A full refresh of the panel from its memory.
static void display_show() {
  send(0, 0x22);
  send(1, 0xF7);
  send(0, 0x20);
  wait_while_busy();
}
)";

// Holds no marks, so Filled returns it unchanged. The band's number is not sent: whatever receives
// the bytes has to count them, sizeof band_bytes for each band, from band 0 up.
const char *const kSerial = R"(static void display_begin() { Serial.begin(115200); }

// The band's bytes as the display takes them: your controller's transfer goes here.
static void send_band(uint8_t band) {
  (void)band;
  Serial.write(band_bytes, sizeof band_bytes);
}

static void display_show() { Serial.flush(); }
)";

} // namespace

// The braced lists fill SketchDriver in the order of its fields: description, includes, wiring,
// code. All four are strings, so a change of that order would still compile and put the texts in
// the wrong places.
SketchDriver DriverFor(int width, int height, PanelLayout layout) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  switch (layout) {
  case PanelLayout::Pages:
    return {"a " + size + " SSD1306 OLED over I2C (address 0x3C)", "#include <Wire.h>\n",
            "// Wiring: the display's SDA and SCL to the board's.\n",
            Filled(kSsd1306, width, height)};
  case PanelLayout::Rows:
    // The ST7920 text has this size built in, so no other size may reach it.
    if (width == 128 && height == 64) {
      return {"a 128x64 ST7920 LCD over its serial interface", "",
              "// Wiring: RS (chip select) to pin 10, R/W (data) to pin 11, E (clock) to pin 13, "
              "PSB to ground.\n",
              Filled(kSt7920, width, height)};
    }
    // This text turns rows into columns: the pixel at x = 9 of row r is bit 0x40 of byte r *
    // kStride + 1 and becomes bit 0x80 >> r of the byte for gate 9. It therefore needs kStride
    // from the sketch as well as band_bytes. Writing the memory does not change the panel, so the
    // refresh waits in display_show until all bands are sent.
    return {"a " + size + " e-paper panel with an SSD1680-family controller over SPI",
            "#include <SPI.h>\n",
            "// Wiring: SPI's clock and data, CS to pin 10, DC to pin 9, RST to pin 8, BUSY to "
            "pin 7.\n",
            Filled(kEpaper, width, height)};
  // Named rather than left to a default, so that a compiler can warn when a new layout has no case
  // here.
  case PanelLayout::PagesMsb:
  case PanelLayout::RowsLsb:
    break;
  }
  return {"a " + size + " panel in " + PanelLayoutName(layout) + ", sent over the serial port", "",
          "// The display memory goes out over the serial port at 115200 baud.\n",
          Filled(kSerial, width, height)};
}
