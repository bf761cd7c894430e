#pragma once

#include "font/BdfGlyphReader.h"
#include "font/GlyphSet.h"
#include "subset/SubsetFont.h"
#include "subset/TextCharacters.h"

#include <cstdint>
#include <string>
#include <vector>

// The fonts of `subset` and `render` (--font, in order), read as every command reads a font: every
// size the glyph model takes, one height for all. Reports what is wrong; false when a font cannot
// be used.
bool LoadGlyphFonts(const std::vector<std::string> &paths, CodeReading codes,
                    std::vector<GlyphSet> &fonts);

// Adds the characters of the text files to places, each read as `subset` reads them (sources by
// their literals); reports notes and problems; false when a file cannot be read or is no UTF-8.
bool CollectTextFiles(const std::vector<std::string> &paths, CharacterPlaces &places);

// The characters of places, ascending.
std::vector<uint32_t> CharactersOf(const CharacterPlaces &places);

// The glyphs the fonts have for the characters (ascending), through the built-in mapping, in the
// layout; the characters they lack go to missing.
SubsetFont GlyphsOfCharacters(const std::vector<GlyphSet> &fonts,
                              const std::vector<uint32_t> &characters, PanelLayout layout,
                              std::vector<uint32_t> &missing);

// "U+4E9C 亜": a character as messages name it.
std::string CharacterName(uint32_t code);

// Reports each character that has no glyph in the fonts, with where it was first seen.
void ReportMissingCharacters(const std::vector<uint32_t> &missing, const CharacterPlaces &places);
