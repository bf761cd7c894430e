#pragma once

#include "font/ClassicFontLoad.h"
#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What header and binary are given.
struct ConversionArguments {
  std::string font;
  std::string output;
  bool strict = false;
  CodeReading codes = CodeReading::Automatic;
};

// The shape of header and binary: read the font, warn of what the output would lose (with
// --strict, fail instead and write nothing), then write what writeOutput makes of the font, in
// one piece. Returns the exit code.
// format: the fixed format written, which takes 12-dot fonts only.
int RunFontConversion(
    const ConversionArguments &arguments, ClassicFormat format,
    std::vector<std::string> (*warnings)(const GlyphStore &store, const FontPlacement &placement,
                                         const std::vector<LongGlyph> &longGlyphs),
    const std::function<void(const GlyphStore &store, const FontPlacement &placement,
                             std::FILE *out)> &write);
