#pragma once

#include "font/BdfReader.h"
#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <string>
#include <vector>

// The ways an output would silently lose what the font holds, one message each, for the warnings
// of header and binary (and the failures of --strict). longGlyphs: the records whose text has
// bitmap rows past the 12th, which neither output keeps.
std::vector<std::string> HeaderWarnings(const GlyphStore &store, const FontPlacement &placement,
                                        const std::vector<LongGlyph> &longGlyphs);
std::vector<std::string> BinaryWarnings(const GlyphStore &store, const FontPlacement &placement,
                                        const std::vector<LongGlyph> &longGlyphs);
