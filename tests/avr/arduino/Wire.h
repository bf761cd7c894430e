/* The Wire library's interface, as the example sketches use it. */
#ifndef FONTREL_TEST_WIRE_H
#define FONTREL_TEST_WIRE_H

#include <stddef.h>
#include <stdint.h>

class TwoWire {
public:
  void begin();
  void setClock(uint32_t clock);
  void beginTransmission(uint8_t address);
  size_t write(uint8_t byte);
  size_t write(const uint8_t *bytes, size_t count);
  uint8_t endTransmission();
};
extern TwoWire Wire;

#endif
