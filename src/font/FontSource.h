#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a font file is and how its glyphs were made, for `info`.
struct FontSource {
  std::string format = "BDF"; // "BDF", "PCF", "TrueType", "OpenType", ...
  bool gzipped = false;
  std::vector<std::string> faces; // a collection's faces, by index; empty for a single font
  int face = 0;                   // the face read
  std::vector<int> strikes;       // the pixel sizes of its embedded bitmaps, ascending
  bool outlines = false;
  int size = 0;            // the pixel size its glyphs were made at; 0 for BDF and PCF
  bool fromStrike = false; // made from the embedded bitmaps at that size, not the outlines
  uint32_t pastBmp = 0;    // characters past U+FFFF, which the chip's library does not draw
};
