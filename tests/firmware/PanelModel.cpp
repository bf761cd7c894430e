/*
 * Maps a pixel to its byte and bit in the layout the build selects, one set of functions for the
 * page layouts and one for the row layouts. ExpectedPanel writes pixels through that mapping and
 * PanelPicture reads them back through it, so expected bytes never depend on the library's
 * drawing. GuardedPanel lends the library a buffer inside a larger one and later tells whether the
 * bytes around it changed.
 */
#include "firmware/PanelModel.h"

#if FONTREL_LAYOUT == FONTREL_PAGES || FONTREL_LAYOUT == FONTREL_PAGES_MSB
PixelPlace PlaceOf(int x, int y, int width) {
  const int row = y % 8;
  // Pixel (5, 10) at width 128 is byte 1 * 128 + 5 = 133, bit 0x04, or 0x20 with the top row in
  // the high bit.
  return {static_cast<std::size_t>(y / 8 * width + x),
          static_cast<uint8_t>(FONTREL_LAYOUT == FONTREL_PAGES ? 1 << row : 0x80 >> row)};
}

std::size_t PanelBytes(int width, int height) {
  return static_cast<std::size_t>(width * (height / 8));
}

int DrawnRows(int height) { return height / 8 * 8; }

// Rounds up where DrawnRows rounds down: 12 rows are stored as 16, so no glyph row is lost.
int StoredRows(int height) { return (height + 7) / 8 * 8; }

uint16_t NextStart(uint16_t start, int width) { return static_cast<uint16_t>(start + width); }
#else
PixelPlace PlaceOf(int x, int y, int width) {
  const int column = x % 8;
  return {static_cast<std::size_t>(y * ((width + 7) / 8) + x / 8),
          static_cast<uint8_t>(FONTREL_LAYOUT == FONTREL_ROWS ? 0x80 >> column : 1 << column)};
}

std::size_t PanelBytes(int width, int height) {
  return static_cast<std::size_t>((width + 7) / 8 * height);
}

int DrawnRows(int height) { return height; }

int StoredRows(int height) { return height; }

// Each glyph's rows begin on a byte.
uint16_t NextStart(uint16_t start, int width) {
  // The result is the glyph's end, not yet rounded: start 6 and width 12 give 8 + 12 = 20.
  return static_cast<uint16_t>((start + 7) / 8 * 8 + width);
}
#endif

GuardedPanel::GuardedPanel(int width, int height, uint8_t fill)
    : storage_(PanelBytes(width, height) + 2 * kGuard, 0xA5) {
  std::fill(storage_.begin() + kGuard, storage_.end() - kGuard, fill);
  // Points into storage_, which must not be resized from here on.
  panel_.bytes = storage_.data() + kGuard;
  panel_.width = static_cast<int16_t>(width);
  panel_.height = static_cast<int16_t>(height);
}

bool GuardedPanel::GuardsIntact() const {
  for (int i = 0; i < kGuard; ++i) {
    if (storage_[static_cast<std::size_t>(i)] != 0xA5 ||
        storage_[storage_.size() - 1 - i] != 0xA5) {
      return false;
    }
  }
  return true;
}

std::vector<uint8_t> GuardedPanel::Bytes() const {
  return std::vector<uint8_t>(storage_.begin() + kGuard, storage_.end() - kGuard);
}

ExpectedPanel::ExpectedPanel(int width, int height, uint8_t fill)
    : width_(width), height_(height), bytes_(PanelBytes(width, height), fill) {}

void ExpectedPanel::Put(int x, int y, bool lit) {
  // The limit is DrawnRows, not the height: in pages, a partial last page has no bytes in bytes_.
  if (x < 0 || y < 0 || x >= width_ || y >= DrawnRows(height_)) {
    return;
  }
  const PixelPlace place = PlaceOf(x, y, width_);
  uint8_t &byte = bytes_[place.byte];
  byte = lit ? static_cast<uint8_t>(byte | place.bit) : static_cast<uint8_t>(byte & ~place.bit);
}

std::string PanelPicture(const std::vector<uint8_t> &bytes, int width, int height) {
  std::string text;
  for (int y = 0; y < DrawnRows(height); ++y) {
    for (int x = 0; x < width; ++x) {
      const PixelPlace place = PlaceOf(x, y, width);
      text += (bytes[place.byte] & place.bit) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

const std::vector<std::pair<int, int>> &FarPositions() {
  static const std::vector<std::pair<int, int>> positions = {
      {-32768, -32768}, {32767, 32767}, {-32768, 0}, {0, -32768},
      {32767, 0},       {0, 32767},     {-12, 0},    {0, -12}};
  return positions;
}
