#pragma once

#include "panel/PanelGlyphs.h"

#include <cstdint>
#include <string>
#include <vector>

// The glyphs of an image as the chip's library reads them (fontrel_image_open_any_layout and
// fontrel_image_find on the image in memory), and the codes of its Shift_JIS table (0 without
// one). An image is taken when the library opens it, finds every glyph its header counts and
// draws each character of its Shift_JIS table as it draws the same character in Unicode;
// otherwise false with the reason. What is taken is what the chip draws, pixel for pixel.
bool ReadStorageImage(const std::vector<uint8_t> &image, SubsetFont &font,
                      std::size_t &shiftJisCodes, std::string &problem);
