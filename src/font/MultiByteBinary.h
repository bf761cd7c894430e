#pragma once

#include "font/GlyphStore.h"

#include <cstdint>
#include <cstdio>

// The double-byte font file: one 24-byte slot (upper band, then lower band) for every Shift_JIS
// position 0x8140-0xA03F, then 0xE040-0xEB3F.
inline constexpr int32_t kMultiByteFirstRangeBegin = 0x8140;
inline constexpr int32_t kMultiByteFirstRangeEnd = 0xA040; // one past the last position
inline constexpr int32_t kMultiByteSecondRangeBegin = 0xE040;
inline constexpr int32_t kMultiByteSecondRangeEnd = 0xEB40;
inline constexpr std::size_t kMultiByteSlotSize = 24;
inline constexpr std::size_t kMultiByteFileSize = 258048;

struct FontPlacement;

// Writes the 258048 bytes in one piece, the records where the placement of the store puts them.
// Write errors are the caller's to detect on the stream.
void WriteMultiByteBinary(const GlyphStore &store, const FontPlacement &placement, std::FILE *out);
// The same, placing the store itself.
void WriteMultiByteBinary(const GlyphStore &store, std::FILE *out);
