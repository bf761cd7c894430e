#pragma once

#include "font/FontMessage.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// What a BDF font's text says of its own end, for the commands: a font cut short or damaged is
// read as far as it goes (the window's reader keeps what it read without a word), and the tool
// says what is missing. Each kind of fault is one warning, at its first line, with the number of
// glyphs it concerns: a file that ends before ENDFONT, a glyph without ENDCHAR, a bitmap row that
// is not hexadecimal, a CHARS count other than the glyphs read. Fonts one after another in a file
// count as one; glyphs without STARTFONT are a fragment, which needs no ENDFONT.
struct FontCompleteness {
  std::optional<std::size_t> declaredGlyphs; // CHARS, summed over the fonts of the file
  std::size_t readGlyphs = 0;
  std::vector<FontMessage> warnings;
};

// glyphsRead: the glyphs the reading found in the file, kept or left out.
FontCompleteness CheckFontCompleteness(std::string_view bytes, std::size_t glyphsRead);

// The same verdict without reading the whole text, for one whose every glyph was read whole (as
// the window's reader tells): complete when its header's one CHARS count is the glyphs read and
// its last line is ENDFONT. None when that does not show it complete.
std::optional<FontCompleteness> CompletenessFromEnds(std::string_view bytes,
                                                     std::size_t glyphsRead);
