#pragma once

#include "convert/FontOpening.h"
#include "font/GlyphPreview.h"

#include <cstdint>
#include <optional>

// A glyph as the window shows it: its text line, then its cell rows, '#' ink and '.' paper.
Product MakePreview(const OpenedFont &font, int32_t code, const std::string &output);

// Every glyph of the font (or those with codes first to last) as the display gets it, on a PNG of
// scale pixels a glyph pixel.
struct SheetOptions {
  std::string output;
  int scale = 2;
  std::optional<std::pair<int32_t, int32_t>> range;
};
Product MakeSheet(const OpenedFont &font, const SheetOptions &options);
