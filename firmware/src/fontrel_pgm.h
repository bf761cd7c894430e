/* Program memory as the library reads it: through these macros only. On AVR, flash is a separate
   address space read with lpm; elsewhere constant data is ordinary memory. */
#ifndef FONTREL_PGM_H
#define FONTREL_PGM_H

#include <stdint.h>

#if defined(__AVR__)
#include <avr/pgmspace.h>
#define FONTREL_PROGMEM PROGMEM
#define FONTREL_PGM_BYTE(address) pgm_read_byte(address)
#define FONTREL_PGM_WORD(address) pgm_read_word(address)
#define FONTREL_PGM_POINTER(address) ((const uint8_t *)pgm_read_ptr(address))
/* The byte at *address, moving *address on: one lpm with post-increment where the chip has it. */
static inline uint8_t fontrel_pgm_next(const uint8_t **address) {
#if defined(__AVR_HAVE_LPMX__)
  uint8_t byte;
  __asm__("lpm %0, Z+" : "=r"(byte), "+z"(*address));
  return byte;
#else
  return pgm_read_byte((*address)++);
#endif
}
/* Past 64 KB, as on the ATmega1280 and ATmega2560, a flash address takes 24 bits and is read with
   elpm: there a subset's arrays are found through full addresses. */
#if defined(__AVR_HAVE_ELPM__)
#define FONTREL_FAR_FLASH 1
typedef uint32_t fontrel_far_address;
#define FONTREL_FAR_BYTE(address) pgm_read_byte_far(address)
#define FONTREL_FAR_WORD(address) pgm_read_word_far(address)
/* Entry i of one of the library's own tables: wherever avr-gcc put it, below 64 KB or not. */
#define FONTREL_TABLE_BYTE(table, i) pgm_read_byte_far(pgm_get_far_address(table) + (i))
#else
#define FONTREL_TABLE_BYTE(table, i) FONTREL_PGM_BYTE((table) + (i))
#endif
#else
#define FONTREL_PROGMEM
#define FONTREL_PGM_BYTE(address) (*(const uint8_t *)(address))
#define FONTREL_PGM_WORD(address) (*(const uint16_t *)(address))
#define FONTREL_PGM_POINTER(address) (*(const uint8_t *const *)(address))
#define FONTREL_TABLE_BYTE(table, i) FONTREL_PGM_BYTE((table) + (i))
static inline uint8_t fontrel_pgm_next(const uint8_t **address) { return *(*address)++; }
#endif
#ifndef FONTREL_FAR_FLASH
#define FONTREL_FAR_FLASH 0
#endif

#endif
