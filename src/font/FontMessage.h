#pragma once

#include "messages/Wording.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Something to tell about a font at the line of its text it concerns (0 when it concerns the
// whole file). The caller puts the file's name in front: "font.bdf:34: ...".
struct FontMessage {
  uint32_t line = 0;
  Wording wording;
  std::string glyph = {}; // the name of the glyph it concerns, where it concerns one
  std::size_t more = 0;   // further glyphs of the same fault, not said one by one
};
