#pragma once

#include "font/GlyphStore.h"

#include <cstdio>

// Writes the C header of the single-byte glyphs 32-223 (the FONTS array in program memory).
// Write errors are the caller's to detect on the stream.
void WriteSingleByteHeader(const GlyphStore &store, std::FILE *out);
