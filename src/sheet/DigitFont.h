#pragma once

#include <array>
#include <cstdint>

// The contact sheet's own 3 x 5 digits for hexadecimal labels. Each row holds its three pixels
// in bits 2 (left) to 0 (right), top row first. Header-only: the sheet's tests read labels back
// with the same shapes.
using DigitPattern = std::array<uint8_t, 5>;

inline constexpr std::array<DigitPattern, 16> kHexDigits = {{
    {0b111, 0b101, 0b101, 0b101, 0b111}, // 0
    {0b010, 0b110, 0b010, 0b010, 0b111}, // 1
    {0b111, 0b001, 0b111, 0b100, 0b111}, // 2
    {0b111, 0b001, 0b111, 0b001, 0b111}, // 3
    {0b101, 0b101, 0b111, 0b001, 0b001}, // 4
    {0b111, 0b100, 0b111, 0b001, 0b111}, // 5
    {0b111, 0b100, 0b111, 0b101, 0b111}, // 6
    {0b111, 0b001, 0b010, 0b010, 0b010}, // 7
    {0b111, 0b101, 0b111, 0b101, 0b111}, // 8
    {0b111, 0b101, 0b111, 0b001, 0b111}, // 9
    {0b010, 0b101, 0b111, 0b101, 0b101}, // a
    {0b110, 0b101, 0b110, 0b101, 0b110}, // b
    {0b011, 0b100, 0b100, 0b100, 0b011}, // c
    {0b110, 0b101, 0b101, 0b101, 0b110}, // d
    {0b111, 0b100, 0b110, 0b100, 0b111}, // e
    {0b111, 0b100, 0b110, 0b100, 0b100}, // f
}};

// The pattern of 0-9 or a-f. Any other character has no pattern and gives all zero rows.
inline DigitPattern HexDigitPattern(char digit) {
  if (digit >= '0' && digit <= '9') {
    return kHexDigits[digit - '0'];
  }
  if (digit >= 'a' && digit <= 'f') {
    return kHexDigits[10 + (digit - 'a')];
  }
  return {};
}
