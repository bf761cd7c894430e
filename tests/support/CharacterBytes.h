#pragma once

#include <string>

// The bytes of one Unicode character in another encoding ("SHIFT_JIS", "EUC-JP"), by the C
// library's converter: the tests' own mapping, independent of the tool's. "" when it has none.
std::string CharacterBytes(const char *encoding, char32_t unicode);
