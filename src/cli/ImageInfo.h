#pragma once

#include "subset/SubsetFont.h"

#include <cstddef>
#include <string>

// What `info` says of a storage image of `bytes` bytes: its height and layout, its glyphs by
// width, the codes they cover and the bytes of each section; for people, and as one JSON object.
std::string FormatImageInfoText(const std::string &file, const SubsetFont &image,
                                std::size_t bytes);
std::string FormatImageInfoJson(const std::string &file, const SubsetFont &image,
                                std::size_t bytes);
