#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A storage image's numbers, little-endian as the README's table places them, read and written by
// the tests that damage images.
inline uint32_t Little(const std::vector<uint8_t> &bytes, std::size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  }
  return value;
}

inline void PutLittle(std::vector<uint8_t> &bytes, std::size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    bytes.at(at + static_cast<std::size_t>(i)) = static_cast<uint8_t>(value >> (8 * i));
  }
}
