#pragma once

#include "font/BandBuilder.h"

#include <cstddef>
#include <string_view>

// The usual bitmap block read in one go: 12 rows of plain hexadecimal digits, 4 for a full-width
// glyph and 2 for a half-width one, each ending in a bare line feed. Such rows are no keyword
// lines, so reading them together gives what reading them one by one gives. When text begins with
// such a block, adds its rows to the (just cleared) bands and returns the block's length; otherwise
// returns 0 and leaves the bands as they were, and the rows are read one line at a time. At least
// 64 bytes after the end of text must be readable.
std::size_t ReadPlainBitmapBlock(std::string_view text, bool halfWidth, BandBuilder &bands);
