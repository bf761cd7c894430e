#pragma once

#include "codes/UnicodeTable.h"
#include "messages/Wording.h"
#include "panel/PanelGlyphs.h"

#include <cstdint>
#include <string>
#include <vector>

// Glyphs are counted in 16 bits: this many at most in one image.
inline constexpr std::size_t kImageMostGlyphs = 65535;

// Why a font cannot be written as an image ("" when it can): too many glyphs, or a glyph larger
// than the square of the font's height, which the library reads into RAM.
Wording ImageProblem(const SubsetFont &font);

// The storage image of the glyphs (ascending Unicode values up to U+FFFF, their bytes in the
// font's layout), as fontrel_formats.h lays it out. The font has no ImageProblem. With a mapping,
// the image has a Shift_JIS table of the glyphs whose characters are in JIS X 0208.
std::vector<uint8_t> MakeStorageImage(const SubsetFont &font, const UnicodeTable *shiftJis);
