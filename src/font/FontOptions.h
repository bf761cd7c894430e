#pragma once

#include "font/GeneralBdfReader.h"

#include <cstdint>
#include <optional>
#include <vector>

// How to read a font, as the user chose: where a BDF font's codes come from, and for TrueType and
// OpenType fonts the pixel size and a collection's face.
struct FontOptions {
  CodeReading codes = CodeReading::Automatic;
  int size = 0;  // the cell height in pixels; 0: a bitmap font's own size, or kDefaultPixelSize
  int face = -1; // a collection's face, from 0; -1: none chosen
  // The only characters an outline font is drawn for, ascending (a text's), or none for all: a
  // storage image of JIS X 0208 from a font of 40,000 characters draws a sixth of them.
  std::optional<std::vector<uint32_t>> characters;

  FontOptions() = default;
  // Only the code reading chosen: every other choice left to the font.
  FontOptions(CodeReading codeReading) : codes(codeReading) {} // NOLINT: implicit on purpose
};

// An outline font's size when none is given: the classic outputs' 12 dots.
inline constexpr int kDefaultPixelSize = 12;
