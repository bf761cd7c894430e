#pragma once

#include <cstdint>
#include <string>

// Something to tell about a font, in English, at the line of its text it concerns (0 when it
// concerns the whole file). The caller puts the file's name in front: "font.bdf:34: ...".
struct FontMessage {
  uint32_t line = 0;
  std::string text;
  std::string glyph = {}; // the name of the glyph it concerns, where it concerns one
};
