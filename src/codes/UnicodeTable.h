#pragma once

extern "C" {
#include "fontrel_formats.h"
}

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

// Shift_JIS code for every 16-bit Unicode value; 0 means no mapping.
using UnicodeTable = std::array<uint16_t, 65536>;
inline constexpr std::size_t kUnicodeTableFileSize = FONTREL_TABLE_BYTES;

// Fills the table from the JIS X 0208 mapping text (Shift_JIS, JIS, Unicode in hexadecimal per
// line, "#" comments) on the open text stream. Every entry starts at 0. Returns false when the
// stream failed before its end; the table then holds what the lines before the failure gave.
// *completeLines (when given) counts the lines that gave all three values: a file with none is no
// mapping text, though a BDF font's bitmap rows also start with 0.
bool ReadUnicodeTable(std::FILE *stream, UnicodeTable &table, std::size_t *completeLines = nullptr);
// The same from the text's bytes in memory.
void ReadUnicodeTable(std::string_view text, UnicodeTable &table,
                      std::size_t *completeLines = nullptr);

// Fills the table from the 131072 bytes WriteUnicodeTable writes.
void UnicodeTableFromFile(const uint8_t *bytes, UnicodeTable &table);

// Writes the 131072 bytes in one piece: each entry high byte first, in Unicode order. Write errors
// are the caller's to detect on the stream.
void WriteUnicodeTable(const UnicodeTable &table, std::FILE *out);
