#pragma once

#include "cli/FontReport.h"

#include <string>

// The report of `info` for people to read.
std::string FormatInfoText(const FontReport &report);
