#pragma once

#include <string>
#include <string_view>

// Text from a font or a file name made fit for a terminal: control characters (C0, DEL and C1)
// and bytes that are no UTF-8 are shown as \xNN, one per byte, so that no escape sequence in a
// glyph's name can set the title or clear the screen. Other characters, Japanese included, pass
// unchanged.
std::string SafeText(std::string_view text);
