#pragma once

#include "files/InputBytes.h"
#include "font/FontLoad.h"

#include <cstddef>
#include <string>

// Reads a whole input once: a file, or standard input for "-". Reports why when it cannot.
bool ReadInput(const std::string &path, std::size_t limit, InputBytes &input);

// Reads the BDF font at path as the commands take it (see ReadFont). Says on standard error how
// the codes were read and which glyphs were left out, or why the font is refused: what the file is
// when it is no BDF font, the file, line and glyph of the fault, and the window's own message where
// it has one. What a font read lacks (a file cut short, a glyph without ENDCHAR and the like) is
// a warning: the glyphs read are kept.
bool LoadFont(const std::string &path, CodeReading codes, LoadedFont &font);
// The same from the input's bytes, read already.
bool LoadFontFrom(const std::string &path, const InputBytes &input, CodeReading codes,
                  LoadedFont &font);
