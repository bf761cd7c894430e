#pragma once

#include "font/FontOptions.h"
#include "font/FontSource.h"
#include "font/GeneralBdfReader.h"
#include "font/GlyphSet.h"

#include <string_view>

// Reads a TrueType or OpenType font, or one face of a collection, through FreeType into glyphs
// keyed by Unicode: each character of the Basic Multilingual Plane as a 1-bit glyph in a cell
// options.size pixels high, from the embedded bitmaps where the font has them at that size, from
// the outlines otherwise. Fills source with what the font is. On failure glyphs is left empty and
// the reading says why in words.
BdfGlyphReading ReadOpenTypeFont(std::string_view bytes, const FontOptions &options,
                                 GlyphSet &glyphs, FontSource &source);
