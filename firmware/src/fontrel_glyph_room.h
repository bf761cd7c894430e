/* Room in RAM for the glyphs a text call makes or reads: internal to the library. */
#ifndef FONTREL_GLYPH_ROOM_H
#define FONTREL_GLYPH_ROOM_H

#include "fontrel.h"

#include <stddef.h>

/* The bytes a text's glyphs may need in RAM: the box of the font's height (a classic glyph is no
   larger), or where subsets are read from far flash any glyph copied out of it. */
static inline fontrel_glyph_size fontrel_buffer_bytes(uint8_t height) {
  if (FONTREL_FAR_FLASH || height > FONTREL_MAX_HEIGHT)
    return FONTREL_GLYPH_BUFFER_BYTES;
  /* In bytes: on 8-bit chips the 16-bit sum's shift would be a loop. */
  return (fontrel_glyph_size)(height * (fontrel_glyph_size)((uint8_t)(height + 7u) >> 3));
}

/* A glyph with room for those bytes alone, not for the tallest glyph's: the stack a call takes
   grows with the font. In units of its first field, which keep it aligned. */
#define FONTREL_GLYPH_ROOM(height)                                                                 \
  ((offsetof(fontrel_glyph, buffer) + fontrel_buffer_bytes(height) + sizeof(const uint8_t *) -     \
    1) /                                                                                           \
   sizeof(const uint8_t *))

#endif
