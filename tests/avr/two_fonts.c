/* Two headers of different --names in one program: the guards and the arrays stay apart. */
#include <avr/pgmspace.h>
#include <stdint.h>

#include "font1.h"
#include "kana.h"
#include "kana.h" /* a second inclusion is harmless */

volatile uint8_t sink;

int main(void)
{
    uint8_t i;
    for (i = 0; i < 12; ++i) {
        sink = pgm_read_byte(&FONTS[(0x41 - 32) * 12 + i]);
        sink = pgm_read_byte(&KANA[(0xB1 - 32) * 12 + i]);
    }
    return sizeof FONTS == sizeof KANA ? 0 : 1;
}
