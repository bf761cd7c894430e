#pragma once

#include "cli/CommandArguments.h"
#include "font/GlyphStore.h"

#include <cstdio>

// The shape of header and binary: read the font named by the first operand, then write what
// writeOutput makes of it to the second, in one piece. Returns the exit code.
int RunFontConversion(const CommandArguments &arguments,
                      void (*writeOutput)(const GlyphStore &store, std::FILE *out));
