/* Program memory as the library reads it: through these macros only. On AVR, flash is a separate
   address space read with pgm_read_*; elsewhere constant data is ordinary memory. */
#ifndef FONTREL_PGM_H
#define FONTREL_PGM_H

#include <stdint.h>

#if defined(__AVR__)
#include <avr/pgmspace.h>
#define FONTREL_PROGMEM PROGMEM
#define FONTREL_PGM_BYTE(address) pgm_read_byte(address)
#define FONTREL_PGM_WORD(address) pgm_read_word(address)
#define FONTREL_PGM_POINTER(address) ((const uint8_t *)pgm_read_ptr(address))
#else
#define FONTREL_PROGMEM
#define FONTREL_PGM_BYTE(address) (*(const uint8_t *)(address))
#define FONTREL_PGM_WORD(address) (*(const uint16_t *)(address))
#define FONTREL_PGM_POINTER(address) (*(const uint8_t *const *)(address))
#endif

#endif
