#pragma once

#include "font/FontReport.h"
#include "messages/Wording.h"

#include <string>
#include <vector>

// The ways an output would silently lose what the font holds, one message each, for the warnings
// of header and binary (and the failures of --strict), worded from the report of a classic font.
std::vector<Wording> HeaderWarnings(const FontReport &report);
std::vector<Wording> BinaryWarnings(const FontReport &report);
