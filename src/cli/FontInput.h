#pragma once

#include "cli/FontReport.h"
#include "files/StdioFile.h"
#include "font/ClassicFontLoad.h"

#include <optional>
#include <string>

// Opens an input file for reading. Reports why when it cannot.
StdioFile OpenInput(const std::string &path);

// Reads the BDF font at path as the commands take it (see ReadFontForCommands). Says on standard
// error how the codes were read and which glyphs were left out, or why the font is refused: what
// the file is when it is no BDF font, the file, line and glyph of the fault, and the window's own
// message where it has one.
bool LoadFont(const std::string &path, CodeReading codes, CommandFont &font);

// The same, and for a 12-dot font (its glyphs in font.classic) what it holds and what each
// classic output keeps of it in report; report stays empty for other sizes.
bool LoadFontWithReport(const std::string &path, CodeReading codes, CommandFont &font,
                        std::optional<FontReport> &report);

// Reads a font of any size (8 to 24 dots, codes from names or ENCODING) into the one glyph model.
// Reports why, with the file's name and line, when it cannot.
bool LoadGlyphSet(const std::string &path, GlyphSet &glyphs);
