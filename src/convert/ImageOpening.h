#pragma once

#include "convert/Product.h"
#include "subset/SubsetFont.h"

#include <string_view>

// Whether an input's first bytes are a storage image's: `info` describes such a file as one.
bool StartsAsImage(std::string_view bytes);

// What `info` tells of an image besides its glyphs.
struct ImageFacts {
  std::size_t bytes = 0;
  std::size_t shiftJisCodes = 0; // of its Shift_JIS table; 0 without one
};

// Reads a storage image (`image` writes them), checked whole; says why when it cannot be used.
bool OpenImage(const NamedInput &input, SubsetFont &image, ImageFacts &facts, Messages &messages);
