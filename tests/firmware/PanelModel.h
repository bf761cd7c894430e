#pragma once

extern "C" {
#include "fontrel.h"
}

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The panel's layout as the test expects the library to lay it out, written from the layouts'
// description alone: where pixel (x, y) of a panel `width` wide lands, its size, and the rows of
// it that are drawn on (whole pages only, in pages).
struct PixelPlace {
  std::size_t byte;
  uint8_t bit;
};
PixelPlace PlaceOf(int x, int y, int width);
std::size_t PanelBytes(int width, int height);
int DrawnRows(int height);
// A subset's glyph is the panel of its own width its pixels make, this many rows high; the next
// glyph's columns start where NextStart says.
int StoredRows(int height);
uint16_t NextStart(uint16_t start, int width);

// A panel with guard bytes on both sides that nothing may change.
class GuardedPanel {
public:
  GuardedPanel(int width, int height, uint8_t fill = 0);

  fontrel_panel &Panel() { return panel_; }
  bool GuardsIntact() const;
  // The panel's bytes, guards left out.
  std::vector<uint8_t> Bytes() const;

private:
  static constexpr int kGuard = 64;
  std::vector<uint8_t> storage_;
  fontrel_panel panel_;
};

// The panel the test expects, built pixel by pixel.
class ExpectedPanel {
public:
  ExpectedPanel(int width, int height, uint8_t fill = 0);
  // Sets (or clears) the pixel; pixels off the panel are ignored.
  void Put(int x, int y, bool lit);
  const std::vector<uint8_t> &Bytes() const { return bytes_; }

private:
  int width_;
  int height_;
  std::vector<uint8_t> bytes_;
};

// The panel as text, one line per pixel row, '#' lit: shows a failure readably.
std::string PanelPicture(const std::vector<uint8_t> &bytes, int width, int height);

// Positions at the ends of 16 bits and just off the top-left corner, where a 12-dot glyph shows
// nothing on a 128x64 panel.
const std::vector<std::pair<int, int>> &FarPositions();
