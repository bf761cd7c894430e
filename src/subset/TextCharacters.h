#pragma once

#include <cstdint>
#include <map>
#include <string>

// Where each character was first seen: "name:line".
using CharacterPlaces = std::map<uint32_t, std::string>;

// Whether a file's characters are its text, or the string and character literals of a C, C++ or
// Arduino source (.c, .cc, .cpp, .cxx, .h, .hh, .hpp, .ino), by the name's extension.
bool IsSourceName(const std::string &name);

// Adds the characters of the UTF-8 text to places: every character of plain text, or of each
// literal of a source, the literals' escapes resolved. Line ends, tabs and the other control
// characters are left out; so are the header names of #include lines. Returns false with the
// reason ("line N: ...") when the text, or a literal, is not UTF-8.
bool CollectCharacters(const std::string &text, bool source, const std::string &name,
                       CharacterPlaces &places, std::string &problem);
