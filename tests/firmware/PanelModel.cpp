#include "firmware/PanelModel.h"

GuardedPanel::GuardedPanel(int width, int height, uint8_t fill)
    : storage_(static_cast<std::size_t>(width * (height / 8) + 2 * kGuard), 0xA5) {
  std::fill(storage_.begin() + kGuard, storage_.end() - kGuard, fill);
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
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width * (height / 8)), fill) {
}

void ExpectedPanel::Put(int x, int y, bool lit) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ / 8 * 8) {
    return;
  }
  uint8_t &byte = bytes_[static_cast<std::size_t>(y / 8 * width_ + x)];
  byte = lit ? static_cast<uint8_t>(byte | RowBit(y % 8))
             : static_cast<uint8_t>(byte & ~RowBit(y % 8));
}

std::string PanelPicture(const std::vector<uint8_t> &bytes, int width, int height) {
  std::string text;
  for (int y = 0; y < height / 8 * 8; ++y) {
    for (int x = 0; x < width; ++x) {
      text += (bytes[static_cast<std::size_t>(y / 8 * width + x)] & RowBit(y % 8)) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}
