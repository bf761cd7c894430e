#pragma once

#include "convert/ImageOpening.h"
#include "subset/SubsetFont.h"

#include <cstddef>
#include <string>

// What `info` says of a storage image: its height and layout, its glyphs by width, the codes they
// cover, its Shift_JIS table and the bytes of index and glyphs; for people, and as one JSON object.
std::string FormatImageInfoText(const std::string &file, const SubsetFont &image,
                                const ImageFacts &facts);
std::string FormatImageInfoJson(const std::string &file, const SubsetFont &image,
                                const ImageFacts &facts);
