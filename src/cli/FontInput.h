#pragma once

#include "files/StdioFile.h"
#include "font/GlyphStore.h"

#include <string>

// Opens an input file for reading. Reports why when it cannot.
StdioFile OpenInput(const std::string &path);

// Reads the BDF font on the open stream into the store. Reports the reader's message with the
// file name when the reader rejects the font.
bool ReadFont(const StdioFile &input, const std::string &path, GlyphStore &store);

// Both of the above.
bool LoadFont(const std::string &path, GlyphStore &store);
