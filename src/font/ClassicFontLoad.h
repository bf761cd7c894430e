#pragma once

#include "font/BdfGlyphReader.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <cstdio>

// Reads a font for the commands. A font whose glyphs are named by their hexadecimal codes is read
// by the window's reader, byte for byte as the window reads it; any other font (codes from
// ENCODING, another size, no BDF at all) through the general reader, which says what is wrong.
// When every glyph is 12 x 12 or 6 x 12 the glyphs end in classic (the classic record is the
// glyph model of that size), otherwise in others, in the one glyph model. The stream must be
// seekable to be read twice.
BdfGlyphReading ReadFontForCommands(std::FILE *stream, CodeReading codes, GlyphStore &classic,
                                    GlyphSet &others);

// The fixed formats, which take 12-dot glyphs only.
enum class ClassicFormat {
  Header, // 6 x 12 glyphs, 12 bytes each
  Binary, // 12 x 12 glyphs in 24-byte slots
};

// Why a fixed format cannot take a font of other sizes: its first glyph not 12-dot, by name.
FontMessage FixedFormatRefusal(const GlyphSet &others, ClassicFormat format);
