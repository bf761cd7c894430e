#pragma once

#include "cli/CommandArguments.h"
#include "files/StdioFile.h"
#include "font/ClassicFontLoad.h"

#include <optional>
#include <string>

// Opens an input file for reading. Reports why when it cannot.
StdioFile OpenInput(const std::string &path);

// Reads the BDF font on the open stream. Says on standard error how the codes were read and which
// glyphs were left out, or why the font is refused (with the window's own message where it has
// one).
bool ReadFont(const StdioFile &input, const std::string &path, CodeReading codes,
              CommandFont &font);

// Both of the above.
bool LoadFont(const std::string &path, CodeReading codes, CommandFont &font);

// The --codes option of the commands that read a font: name or encoding.
inline constexpr KnownOption kCodesOption = {"--codes", true};

// The code reading the arguments ask for, automatic without --codes; nothing after reporting a
// wrong value as a usage error.
std::optional<CodeReading> CodeReadingOf(const CommandArguments &arguments, const char *command);
