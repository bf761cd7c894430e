#pragma once

#include <array>
#include <cstdint>

// The colours of the contact sheet, as indices into its PNG palette.
enum SheetColour : uint8_t {
  kSheetBackground,
  kSheetPaper,          // a glyph pixel without ink
  kSheetInk,            // a glyph pixel with ink
  kSheetFrame,          // the ring around a glyph that an output holds
  kSheetDroppedFrame,   // the ring around a glyph that neither output holds
  kSheetPageLine,       // between rows 7 and 8, where the display's pages meet: on the ring
  kSheetPageGap,        // ... and, paler, across the glyph
  kSheetUnwrittenPaper, // columns 6-11 of a header glyph, which the header does not write
  kSheetJisLabel,
  kSheetShiftJisLabel,
  kSheetColourCount,
};

struct SheetRgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

inline constexpr std::array<SheetRgb, kSheetColourCount> kSheetPalette = {{
    {0xC8, 0xC8, 0xC8}, // background
    {0xFF, 0xFF, 0xFF}, // paper
    {0x00, 0x00, 0x00}, // ink
    {0x90, 0x90, 0x90}, // frame
    {0xE0, 0x10, 0x10}, // dropped frame
    {0x20, 0x70, 0xF0}, // page line
    {0xC0, 0xD8, 0xFF}, // page gap
    {0xE8, 0xE8, 0xB8}, // unwritten paper
    {0x20, 0x20, 0x20}, // JIS label
    {0x10, 0x40, 0xB0}, // Shift_JIS label
}};
