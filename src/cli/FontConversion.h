#pragma once

#include "cli/CommandArguments.h"
#include "font/ClassicFontLoad.h"
#include "font/GlyphStore.h"

#include <cstdio>

// The shape of header and binary: read the font named by the first operand, then write what
// writeOutput makes of it to the second, in one piece. Returns the exit code.
// format: the fixed format written, which takes 12-dot fonts only.
int RunFontConversion(const CommandArguments &arguments, ClassicFormat format,
                      void (*writeOutput)(const GlyphStore &store, std::FILE *out));
