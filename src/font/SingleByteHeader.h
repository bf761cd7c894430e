#pragma once

#include "font/GlyphStore.h"

#include <cstdio>

// Writes the C header of the single-byte glyphs 32-223 (the FONTS array in program memory) in one
// piece, with "\n" line ends. Write errors are the caller's to detect on the stream.
void WriteSingleByteHeader(const GlyphStore &store, std::FILE *out);
