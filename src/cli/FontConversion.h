#pragma once

#include "font/FontOptions.h"
#include "font/FontReport.h"
#include "font/GlyphSet.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What header and binary are given.
struct ConversionArguments {
  std::string font;
  std::string output;
  bool strict = false;
  FontOptions fontOptions;
};

// The fixed formats, which take 12-dot glyphs only.
enum class ClassicFormat {
  Header, // 6 x 12 glyphs, 12 bytes each
  Binary, // 12 x 12 glyphs in 24-byte slots
};

// The shape of header and binary: read the font, warn of what the output would lose (with
// --strict, fail instead and write nothing), then write what write makes of the font, in one
// piece. Returns the exit code.
int RunFontConversion(const ConversionArguments &arguments, ClassicFormat format,
                      std::vector<std::string> (*warnings)(const FontReport &report),
                      const std::function<void(const GlyphSet &glyphs, const FontReport &report,
                                               std::FILE *out)> &write);
