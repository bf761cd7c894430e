#pragma once

#include "subset/SubsetFont.h"

#include <cstdint>
#include <string>
#include <vector>

// Glyphs are counted in 16 bits: this many at most in one image.
inline constexpr std::size_t kImageMostGlyphs = 65535;

// Why a font cannot be written as an image ("" when it can): too many glyphs, or a glyph larger
// than the square of the font's height, which the library reads into RAM.
std::string ImageProblem(const SubsetFont &font);

// The storage image of the glyphs (ascending Unicode values up to U+FFFF, their bytes in the
// font's layout), as fontrel_formats.h lays it out. The font has no ImageProblem.
std::vector<uint8_t> MakeStorageImage(const SubsetFont &font);

// The glyphs of an image, checked as the library checks it and every glyph's slot as well;
// false with the reason when the bytes are no image or a damaged one.
bool ReadStorageImage(const std::vector<uint8_t> &image, SubsetFont &font, std::string &problem);
