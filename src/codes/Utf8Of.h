#pragma once

#include <cstdint>
#include <string>

// The UTF-8 bytes of a code point up to U+10FFFF.
std::string Utf8Of(uint32_t code);
