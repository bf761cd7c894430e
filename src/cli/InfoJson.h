#pragma once

#include "cli/FontReport.h"

#include <string>

// The report of `info --json`: one JSON object, codes as numbers.
std::string FormatInfoJson(const FontReport &report);
