#pragma once

#include "subset/SubsetFont.h"

#include <string>

// Whether the input's first bytes are a storage image's: `info` describes such a file as one.
bool StartsAsImage(const std::string &path);

// What `info` tells of an image besides its glyphs.
struct ImageFacts {
  std::size_t bytes = 0;
  std::size_t shiftJisCodes = 0; // of its Shift_JIS table; 0 without one
};

// Reads a storage image (`image` writes them), checked whole; reports why when it cannot be used.
bool LoadImage(const std::string &path, SubsetFont &image, ImageFacts &facts);
