#pragma once

#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

inline constexpr COLORREF kGrey = 0x00C0C0C0;
inline constexpr COLORREF kBlack = 0x00000000;
inline constexpr COLORREF kWhite = 0x00FFFFFF;

// The glyph's 12 bitmap rows, leftmost pixel in bit 15 (as a 12-dot BDF writes them).
using GlyphRows = std::array<uint16_t, 12>;

// Every pixel of the 12 x 16 cell grid at (50, 200) that lies inside the bitmap is black for an
// ink pixel of rows and white otherwise (cell rows 12-15 are always white).
::testing::AssertionResult GridShows(const Bitmap &bitmap, const GlyphRows &rows);

// The band y 150-199 across the whole bitmap looks exactly like text drawn with TextOut at
// (50, 150) on the grey fill of a fresh bitmap of the same size, and that text has ink.
::testing::AssertionResult TextBandShows(const Bitmap &bitmap, const std::string &text);

// No pixel of the grid area has been written: the rectangle holds grey only.
::testing::AssertionResult GridAreaIsGrey(const Bitmap &bitmap);

int BitmapWidth(const Bitmap &bitmap);
int BitmapHeight(const Bitmap &bitmap);
