#pragma once

#include "font/BdfGlyphReader.h"

// How to read a font, as the user chose: where a BDF font's codes come from, and for TrueType and
// OpenType fonts the pixel size and a collection's face.
struct FontOptions {
  CodeReading codes = CodeReading::Automatic;
  int size = 0;  // the cell height in pixels; 0: a bitmap font's own size, or kDefaultPixelSize
  int face = -1; // a collection's face, from 0; -1: none chosen

  FontOptions() = default;
  // Only the code reading chosen: every other choice left to the font.
  FontOptions(CodeReading codeReading) : codes(codeReading) {} // NOLINT: implicit on purpose
};

// An outline font's size when none is given: the classic outputs' 12 dots.
inline constexpr int kDefaultPixelSize = 12;
