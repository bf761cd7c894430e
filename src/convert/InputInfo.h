#pragma once

#include "convert/FontOpening.h"

// What `info` tells of an input, a font or a storage image, for people to read or as one JSON
// object: one file, named output.
struct InfoOptions {
  FontOptions font;
  bool json = false;
  std::string output;
};

Product DescribeInput(const NamedInput &input, const InfoOptions &options);
// The same of a font opened already.
Product DescribeFont(const OpenedFont &font, const InfoOptions &options);
