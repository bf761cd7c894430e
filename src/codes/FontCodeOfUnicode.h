#pragma once

#include <cstdint>
#include <optional>

// The code under which a JIS-coded font holds the character with this Unicode value: a
// single-byte code for ASCII and JIS X 0201 (¥ 5c, ‾ 7e, half-width katakana a1-df), else its
// JIS X 0208 code. Nothing for a character neither has.
std::optional<int32_t> FontCodeOfUnicode(uint32_t unicode);
