#pragma once

#include "codes/UnicodeTable.h"

#include <cstdint>
#include <string_view>

// The codes Fontrel keeps glyphs under: single-byte codes 0-ff (JIS X 0201) and JIS X 0208 codes.
// How a font's ENCODING values become such codes depends on its CHARSET_REGISTRY.
enum class FontCodeSet {
  JisX0208, // "JISX0208.1990" and every other year: ENCODING is the JIS code
  JisX0201, // "JISX0201.1976": ENCODING is the single-byte code
  Unicode,  // "ISO10646": through the built-in JIS X 0208 mapping
  Unknown,
};

// The code set a CHARSET_REGISTRY value names (quotes already removed; case does not matter).
FontCodeSet CodeSetOfRegistry(std::string_view registry);

// The code of a glyph whose ENCODING is value in the code set, or -1 when the code set has no
// such character or Fontrel cannot keep it.
int32_t FontCodeOfEncoding(FontCodeSet codeSet, int32_t value);

// The one answer to "under which code does a font coded in JIS keep this character": ASCII and
// half-width katakana under their single-byte codes, the characters of JIS X 0208 under their JIS
// codes, -1 for every other value. The characters of JIS X 0208 come from the built-in mapping, or
// from a Unicode table the user gave (Unicode to Shift_JIS).
int32_t FontCodeOfUnicode(uint32_t unicode);
int32_t FontCodeOfUnicode(uint32_t unicode, const UnicodeTable &mapping);

// The character a font coded in JIS keeps under a code (the built-in mapping's), 0 for none.
uint32_t UnicodeOfFontCode(int32_t code);
