#pragma once

#include "font/GlyphPlacement.h"
#include "font/GlyphSet.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// The array name of the classic header, which keeps its classic include guard _FONT1_H_.
inline constexpr const char *kClassicHeaderArrayName = "FONTS";

// Writes the C header of the single-byte glyphs 32-223 (a const array in program memory), columns
// 0-5 of each glyph's classic cell, in one piece, with "\n" line ends. Any array name but the
// classic one gets the guard FONTREL_<name>_H, so that one program can include headers of several
// fonts. Write errors are the caller's to detect on the stream.
void WriteSingleByteHeader(const GlyphSet &glyphs, std::FILE *out,
                           const std::string &arrayName = kClassicHeaderArrayName);

// True for a C identifier: a letter or "_", then letters, digits and "_".
bool IsCIdentifier(std::string_view name);

// The size of the header's array: 12 bytes a glyph, 24 for a code without one.
std::size_t SingleByteHeaderArrayBytes(const FontPlacement &placement);
