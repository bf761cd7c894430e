#pragma once

#include "convert/FontOpening.h"

#include <string>

// What the classic header and binary are made with. output: the name the file is made for, as
// messages call it.
struct ClassicOptions {
  std::string output;
  bool strict = false;   // a warning is an error, and nothing is made
  std::string arrayName; // the header's array (the classic FONTS when empty)
};

// The C header of the half-width glyphs 20-df, and the 258048-byte binary of the full-width glyphs
// in Shift_JIS order, as the window writes them, with a warning for everything they lose of the
// font. A font of other sizes makes neither.
Product MakeClassicHeader(const OpenedFont &font, const ClassicOptions &options);
Product MakeClassicBinary(const OpenedFont &font, const ClassicOptions &options);
