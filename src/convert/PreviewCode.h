#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The font code a preview's CODE names: hexadecimal as the window's display field takes it
// ("3021", "0x3021", "-1"), "U+4E9C", or one character ("亜"). A character that is also a
// hexadecimal digit ("A") reads as hexadecimal. Nothing when the text is none of these, or names
// a character that has no font code.
std::optional<int32_t> ParsePreviewCode(const std::string &text);
