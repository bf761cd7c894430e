#pragma once

#include "panel/PanelLayout.h"

#include <cstdint>
#include <vector>

// One glyph laid out for a panel: its bytes in the layout (in pages its columns page by page, in
// rows its rows).
struct SubsetGlyph {
  uint32_t code = 0; // Unicode
  uint8_t width = 0;
  std::vector<uint8_t> bytes;
};

// Glyphs laid out for a panel, in ascending Unicode order: what a subset header holds and what a
// storage image holds, made by the one and read back from the other.
struct SubsetFont {
  int height = 12;
  PanelLayout layout = PanelLayout::Pages;
  std::vector<SubsetGlyph> glyphs;
};
