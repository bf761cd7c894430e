#pragma once

#include "font/FontCompleteness.h"
#include "font/FontOptions.h"
#include "font/FontSource.h"
#include "font/GeneralBdfReader.h"
#include "font/GlyphSet.h"
#include "font/WindowBdfReader.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A font as the commands take it: its glyphs in the one glyph model and how it was read.
struct LoadedFont {
  GlyphSet glyphs;
  BdfGlyphReading reading;
  FontSource source;
  bool readByWindowReader = false;   // glyph names as codes, every quirk of the window's reading
  std::vector<LongGlyph> longGlyphs; // glyphs with bitmap rows past the 12th (the window's reader)
  FontCompleteness completeness;     // of a font read: what its text lacks, as warnings
};

// Reads a font, held whole in memory, for the commands, recognised by its content: BDF, PCF,
// TrueType and OpenType (a collection's face as chosen, at the size chosen), and gzip-compressed
// BDF and PCF. A BDF font whose glyphs are named by their hexadecimal codes is read by the
// window's reader, byte for byte as the window reads it; any other BDF font (codes from ENCODING,
// another size) by the general reader, which says what is wrong. A PCF font is read as the BDF
// it was made from. A font read is then checked for what it lacks (CheckFontCompleteness).
void ReadFont(std::string_view bytes, const FontOptions &options, LoadedFont &font);

// The first glyph that is not 12 x 12 or 6 x 12, or Count() when all are: the classic header and
// binary take only those.
std::size_t FirstNonClassicGlyph(const GlyphSet &glyphs);
