/* A sketch's use of the header: the glyph of 'A' read back from program memory. */
#include <avr/pgmspace.h>
#include <stdint.h>

#include "font1.h"

volatile uint8_t sink;

int main(void)
{
    uint8_t i;
    for (i = 0; i < 12; ++i) {
        sink = pgm_read_byte(&FONTS[(0x41 - 32) * 12 + i]);
    }
    return 0;
}
