/* Just enough of the Arduino core's declarations to compile the library's example sketches. */
#ifndef FONTREL_TEST_ARDUINO_H
#define FONTREL_TEST_ARDUINO_H

#include <avr/pgmspace.h>
#include <stdint.h>
#include <string.h>

unsigned long millis(void);
void delay(unsigned long ms);

#endif
