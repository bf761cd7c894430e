#pragma once

#include "font/FontMessage.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The glyphs a reading left out, as `info` reports them for a font of any size.

// The text form: a count, the first reason and the names ("" when none).
std::string FormatLeftOutText(const std::vector<FontMessage> &leftOut);

// The JSON form: one object per glyph with its name, line and reason.
nlohmann::ordered_json LeftOutJson(const std::vector<FontMessage> &leftOut);
