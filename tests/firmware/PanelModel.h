#pragma once

extern "C" {
#include "fontrel.h"
}

#include <cstdint>
#include <string>
#include <vector>

// Where pixel row r of a page lands in its byte, as the test expects the library to draw it.
inline uint8_t RowBit(int row) {
#ifdef FONTREL_MSB_TOP
  return static_cast<uint8_t>(0x80 >> row);
#else
  return static_cast<uint8_t>(1 << row);
#endif
}

// A page buffer with guard bytes on both sides that nothing may change.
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

// The page buffer the test expects, built pixel by pixel.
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
