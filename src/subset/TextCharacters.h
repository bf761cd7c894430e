#pragma once

#include "subset/CharacterSink.h"

#include <string>
#include <string_view>

// Whether a file's characters are its text, or the string and character literals of a C, C++ or
// Arduino source (.c, .cc, .cpp, .cxx, .h, .hh, .hpp, .ino), by the name's extension.
bool IsSourceName(const std::string &name);

// U+FEFF in UTF-8: at the start of a file it marks the encoding and is no character.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Adds the characters of the UTF-8 text to places: every character of plain text, or those a
// compiler puts in the literals of a source. A leading byte-order mark and control characters
// are left out. The problem is set when the text, or a literal's text, is not UTF-8; escaped
// bytes that are no UTF-8 are no characters, and may come with a note.
TextReading CollectCharacters(std::string_view text, bool source, const std::string &name,
                              CharacterPlaces &places);
