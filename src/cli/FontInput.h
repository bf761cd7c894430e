#pragma once

#include "cli/FontReport.h"
#include "files/StdioFile.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <optional>
#include <string>

// Opens an input file for reading. Reports why when it cannot.
StdioFile OpenInput(const std::string &path);

// Reads the BDF font at path into the store. A font without any glyph is rejected too, with what
// the file looks like instead (empty, PCF, gzip, not BDF): an output made of it would hold
// nothing. Reports why it fails.
bool LoadFont(const std::string &path, GlyphStore &store);

// Reads the font at path into the store, a font without glyphs too, and tells what it holds and
// what each output keeps of it. Reports why it fails.
std::optional<FontReport> LoadFontReport(const std::string &path, GlyphStore &store);

// Reads a font of any size (8 to 24 dots, codes from names or ENCODING) into the one glyph model.
// Reports why, with the file's name and line, when it cannot.
bool LoadGlyphSet(const std::string &path, GlyphSet &glyphs);
