#pragma once

#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <string>
#include <vector>

// The ways an output would silently lose what the font holds, one message each, for the warnings
// of header and binary (and the failures of --strict). Bitmap rows past the 12th are left to
// info: counting them takes a second reading of the font.
std::vector<std::string> HeaderWarnings(const GlyphStore &store, const FontPlacement &placement);
std::vector<std::string> BinaryWarnings(const GlyphStore &store, const FontPlacement &placement);
