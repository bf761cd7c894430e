#pragma once

#include "font/GlyphStore.h"

#include <cstdio>
#include <string>

// The C header of the single-byte glyphs 32-223 (the FONTS array in program memory), as text with
// "\n" line ends.
std::string MakeSingleByteHeader(const GlyphStore &store);

// Writes that header in one piece. Write errors are the caller's to detect on the stream.
void WriteSingleByteHeader(const GlyphStore &store, std::FILE *out);
