#pragma once

#include "font/FontMessage.h"
#include "font/GlyphSet.h"

#include <string>
#include <vector>

// `info` of a font that is not 12-dot, in the one glyph model: what it holds, and that the fixed
// formats do not take it.
std::string FormatAnySizeInfoText(const std::string &file, const GlyphSet &glyphs);
std::string FormatAnySizeInfoJson(const std::string &file, const GlyphSet &glyphs,
                                  const std::vector<FontMessage> &leftOut);
