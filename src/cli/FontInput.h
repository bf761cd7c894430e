#pragma once

#include "files/StdioFile.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <string>

// Opens an input file for reading. Reports why when it cannot.
StdioFile OpenInput(const std::string &path);

// Reads the BDF font on the open stream into the store. Reports the reader's message with the
// file name when the reader rejects the font.
bool ReadFont(const StdioFile &input, const std::string &path, GlyphStore &store);

// Both of the above.
bool LoadFont(const std::string &path, GlyphStore &store);

// Reads a font of any size (8 to 24 dots, codes from names or ENCODING) into the one glyph model.
// Reports why, with the file's name and line, when it cannot.
bool LoadGlyphSet(const std::string &path, GlyphSet &glyphs);
