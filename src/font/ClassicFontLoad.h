#pragma once

#include "font/BdfGlyphReader.h"
#include "font/GlyphStore.h"

#include <cstdio>

// The fixed formats, which take 12-dot glyphs only.
enum class ClassicFormat {
  Header, // 6 x 12 glyphs, 12 bytes each
  Binary, // 12 x 12 glyphs in 24-byte slots
};

// Reads a 12-dot font for a fixed format into the classic records. A font whose glyphs are named
// by their hexadecimal codes is read by the window's reader, byte for byte as the window reads
// it; any other font (codes from ENCODING, another size, no BDF at all) through the general
// reader, which says what is wrong. The stream must be seekable to be read twice.
BdfGlyphReading ReadClassicFont(std::FILE *stream, CodeReading codes, ClassicFormat format,
                                GlyphStore &store);
