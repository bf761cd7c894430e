#pragma once

#include "font/FontOptions.h"
#include "font/GlyphSet.h"
#include "subset/SubsetFont.h"
#include "subset/TextCharacters.h"

#include <cstdint>
#include <string>
#include <vector>

// The fonts of `subset` and `render` (--font, in order), read as every command reads a font: every
// size the glyph model takes, one height for all. Reports what is wrong; false when a font cannot
// be used.
bool LoadGlyphFonts(const std::vector<std::string> &paths, const FontOptions &options,
                    std::vector<GlyphSet> &fonts);

// The fonts and the characters of the text files of `subset` and `image`, once the output is found
// to be none of them: each text read for its characters (sources for their literals' only), with
// notes and problems reported; false when an input cannot be used.
bool ReadFontsAndTexts(const std::string &output, const std::vector<std::string> &fontPaths,
                       const FontOptions &options, const std::vector<std::string> &texts,
                       std::vector<GlyphSet> &fonts, CharacterPlaces &places);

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
