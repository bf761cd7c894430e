#pragma once

#include <string>
#include <string_view>

// Turns a PCF font (the X server's binary form of BDF) into the BDF text it was made from, read
// by FreeType: each glyph of its character map in code order, with its bitmap, box and advance,
// and the font's CHARSET_REGISTRY and CHARSET_ENCODING. Glyphs are named as Debian's fonts name
// them: by their hexadecimal code in a JIS-coded font, U+XXXX in any other. Both BDF readers then
// read it as they read the BDF. Returns why it cannot, in words ("" when it can).
std::string PcfAsBdfText(std::string_view bytes, std::string &text);
