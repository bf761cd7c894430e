#pragma once

#include "font/GlyphSet.h"

extern "C" {
#include "fontrel_formats.h"
}

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// The double-byte font file (fontrel_formats.h): one 24-byte slot for every Shift_JIS code of its
// two ranges.
inline constexpr std::size_t kMultiByteSlotSize = FONTREL_BINARY_SLOT_BYTES;
inline constexpr std::size_t kMultiByteFileSize = FONTREL_BINARY_BYTES;

struct FontPlacement;

// The file's 258048 bytes, each glyph's classic cell where the placement puts it. Every glyph
// placed in a slot is of classic size.
std::vector<uint8_t> MultiByteBinaryBytes(const GlyphSet &glyphs, const FontPlacement &placement);
// Writes them in one piece, each glyph's classic cell where the placement puts it.
// Every glyph placed in a slot is of classic size. Write errors are the caller's to detect on the
// stream.
void WriteMultiByteBinary(const GlyphSet &glyphs, const FontPlacement &placement, std::FILE *out);
// The same, placing the glyphs itself.
void WriteMultiByteBinary(const GlyphSet &glyphs, std::FILE *out);
