#pragma once

#include "subset/SubsetFont.h"

#include <cstdio>
#include <string>

// Whether name can prefix the header's C names: a letter or '_', then letters, digits, '_'.
bool IsSubsetName(const std::string &name);

// Whether a name is the Fontrel library's own (FONTREL, FONTREL_... and fontrel_... in any case):
// an output's C names taken from it would break the library's macros.
bool IsLibraryName(const std::string &name);

// Writes the subset as a C header for the chip: NAME_COUNT, NAME_HEIGHT, NAME_LAYOUT, and the
// program-memory arrays NAME_codes (the Unicode values), NAME_starts (each glyph's first column,
// then the end of the last), NAME_glyphs_0, NAME_glyphs_1... (the glyph bytes of 256 glyphs
// each, so that no array comes near avr-gcc's 32,767 bytes) and NAME_chunks (those arrays).
// Write errors are the caller's to detect on the stream.
void WriteSubsetHeader(const SubsetFont &font, const std::string &name, std::FILE *out);
