#pragma once

#include "subset/SubsetFont.h"

#include <string>

// Whether the input's first bytes are a storage image's: `info` describes such a file as one.
bool StartsAsImage(const std::string &path);

// Reads a storage image (`image` writes them) and its size, checked whole; reports why when it
// cannot be used.
bool LoadImage(const std::string &path, SubsetFont &image, std::size_t &bytes);
