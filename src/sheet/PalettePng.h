#pragma once

#include "sheet/SheetPalette.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// Writes a 4-bit palette PNG with libpng, one row at a time: row(y) gives the palette indices of
// row y, one byte per pixel, and is asked for the rows in order. On failure error holds libpng's
// reason; the caller then discards whatever reached the stream.
bool WritePalettePng(std::FILE *out, uint32_t width, uint32_t height,
                     const std::function<const uint8_t *(uint32_t y)> &row, std::string &error);
