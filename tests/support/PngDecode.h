#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A PNG file decoded by libpng into 8-bit RGB.
struct RgbImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> pixels; // rows top to bottom, 3 bytes a pixel

  struct Rgb {
    uint8_t red, green, blue;
    bool operator==(const Rgb &other) const {
      return red == other.red && green == other.green && blue == other.blue;
    }
  };
  Rgb At(int64_t x, int64_t y) const;
};

std::optional<RgbImage> DecodePng(const std::string &path);
