#pragma once

#include "subset/CharacterSink.h"

#include <string_view>

// Gives sink the characters a C or C++ compiler puts in the string and character literals of
// source: comments, #include names and the text of #error, #pragma and the like left out,
// lines joined, escapes resolved. False when a literal's text is not UTF-8.
bool CollectSourceLiterals(std::string_view source, CharacterSink &sink);
