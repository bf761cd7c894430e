#pragma once

#include "font/BdfGlyphReader.h"
#include "font/BdfReader.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <cstdio>
#include <vector>

// A font as the commands take it. When every glyph is 12 x 12 or 6 x 12 the glyphs are in
// classic (the classic record is the glyph model of that size), otherwise in others.
struct CommandFont {
  GlyphStore classic;
  GlyphSet others;
  BdfGlyphReading reading;
  bool readByWindowReader = false;   // glyph names as codes, every quirk of the window's reading
  std::vector<LongGlyph> longGlyphs; // classic glyphs with bitmap rows past the 12th
};

// Reads a font for the commands. A font whose glyphs are named by their hexadecimal codes is read
// by the window's reader, byte for byte as the window reads it; any other font (codes from
// ENCODING, another size, no BDF at all) through the general reader, which says what is wrong.
// The stream must be seekable to be read twice.
void ReadFontForCommands(std::FILE *stream, CodeReading codes, CommandFont &font);

// The fixed formats, which take 12-dot glyphs only.
enum class ClassicFormat {
  Header, // 6 x 12 glyphs, 12 bytes each
  Binary, // 12 x 12 glyphs in 24-byte slots
};

// Why a fixed format cannot take a font of other sizes: its first glyph not 12-dot, by name.
FontMessage FixedFormatRefusal(const GlyphSet &others, ClassicFormat format);
