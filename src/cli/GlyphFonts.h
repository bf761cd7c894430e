#pragma once

#include "font/GlyphSet.h"
#include "subset/TextCharacters.h"

#include <cstdint>
#include <string>
#include <vector>

// The fonts of `subset` and `render` (--font, in order): every size the glyph model takes, one
// height for all. Reports what is wrong; false when a font cannot be used.
bool LoadGlyphFonts(const std::vector<std::string> &paths, std::vector<GlyphSet> &fonts);

// "U+4E9C 亜": a character as messages name it.
std::string CharacterName(uint32_t code);

// Reports each character that has no glyph in the fonts, with where it was first seen.
void ReportMissingCharacters(const std::vector<uint32_t> &missing, const CharacterPlaces &places);
