#pragma once

#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <cstddef>
#include <cstdio>

// Writes the C header of the single-byte glyphs 32-223 (the FONTS array in program memory) in one
// piece, with "\n" line ends. Write errors are the caller's to detect on the stream.
void WriteSingleByteHeader(const GlyphStore &store, std::FILE *out);

// The size of the header's array: 12 bytes a glyph, 24 for a code without one.
std::size_t SingleByteHeaderArrayBytes(const FontPlacement &placement);
