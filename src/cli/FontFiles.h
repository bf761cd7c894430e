#pragma once

#include "cli/Inputs.h"
#include "convert/FontOpening.h"

#include <memory>

// The fonts of a command, read from their files and opened, what the opening says printed: the
// font kept with its input's bytes. Null, or false, when a font cannot be read or used.
std::unique_ptr<OpenedFont> OpenFontFile(const std::string &path, const FontOptions &options,
                                         Inputs &inputs);
bool OpenFontFiles(const std::vector<std::string> &paths, const FontOptions &options,
                   Inputs &inputs, std::vector<OpenedFont> &fonts);
