/* Just enough of the Arduino core's declarations to compile the library's example sketches. */
#ifndef FONTREL_TEST_ARDUINO_H
#define FONTREL_TEST_ARDUINO_H

#include <avr/pgmspace.h>
#include <stdint.h>
#include <string.h>

#define HIGH 1
#define LOW 0
#define OUTPUT 1

unsigned long millis(void);
void delay(unsigned long ms);
void delayMicroseconds(unsigned int us);
void pinMode(uint8_t pin, uint8_t mode);
void digitalWrite(uint8_t pin, uint8_t value);

class __FlashStringHelper;
#define F(literal) (reinterpret_cast<const __FlashStringHelper *>(PSTR(literal)))

#endif
