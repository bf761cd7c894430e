#pragma once

#include "cli/FontReport.h"
#include "font/FontMessage.h"

#include <string>
#include <vector>

// The report of `info --json`: one JSON object, codes as numbers, with the glyphs the reading
// left out.
std::string FormatInfoJson(const FontReport &report, const std::vector<FontMessage> &leftOut);
