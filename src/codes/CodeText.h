#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A code as the tool shows codes: lower-case hexadecimal without prefix, a negative one as its
// 32-bit two's complement.
std::string HexCode(int32_t code);

// A Unicode value as messages name it: "U+4E9C", at least four upper-case digits.
std::string UnicodeCode(uint32_t code);

// Runs of consecutive codes as "20-7e", single codes as "a1". The codes come in ascending order;
// a repeated code joins the run it repeats.
std::vector<std::string> CodeRangeTexts(const std::vector<int32_t> &codes);

// A code typed in hexadecimal, "0x" allowed before it: nothing else, and at most 0x7fffffff.
std::optional<int32_t> ParseHexCode(const std::string &text);

// Codes first to last typed as ParseHexCode takes each, "3021-307e", or one code "3021" as the
// range of it alone. Nothing when first is past last.
std::optional<std::pair<int32_t, int32_t>> ParseHexRange(const std::string &text);
