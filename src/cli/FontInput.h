#pragma once

#include "files/InputBytes.h"
#include "font/FontLoad.h"

#include <cstddef>
#include <string>

// Reads a whole input once: a file, or standard input for "-". Reports why when it cannot.
bool ReadInput(const std::string &path, std::size_t limit, InputBytes &input);

// Reads the font at path as the commands take it (see ReadFont). Says on standard error how
// the codes were read and which glyphs were left out, or why the font is refused: what the file is
// when it is no font, the file, line and glyph of the fault, and the window's own message where
// it has one.
bool LoadFont(const std::string &path, const FontOptions &options, LoadedFont &font);
// The same from the input's bytes, read already.
bool LoadFontFrom(const std::string &path, const InputBytes &input, const FontOptions &options,
                  LoadedFont &font);
