// The chip's library, in the layout it is built for, on arbitrary text at arbitrary places, on
// panels of arbitrary sizes: nothing outside the panel's buffer may change, no run may leave its
// rectangle, and (under AddressSanitizer) nothing past the text may be read. The first bytes
// choose the panel, the position, the mode (or runs) and the font; the rest is the text, copied
// into a buffer of exactly its length.
extern "C" {
#include "fontrel.h"
}

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kGuard = 32;
constexpr uint8_t kGuardByte = 0x5A;

// A subset of four glyphs of 8 to 24 dots' worth of bytes in the library's layout: half-width
// and full-width widths and every page or byte count the library takes, under codes the
// fuzzer's text can reach.
struct FuzzSubset {
  FuzzSubset(uint8_t height) {
    static const uint16_t codes[] = {0x20, 0x41, 0x3042, 0x4E9C};
    uint16_t column = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t width = static_cast<uint8_t>(i < 2 ? height / 2 : height);
#if FONTREL_IN_ROWS
      // Each glyph's rows begin on a byte.
      column = static_cast<uint16_t>((column + 7) / 8 * 8);
      const int glyphBytes = (width + 7) / 8 * height;
#else
      const int glyphBytes = width * ((height + 7) / 8);
#endif
      starts.push_back(column);
      for (int b = 0; b < glyphBytes; ++b) {
        bytes.push_back(static_cast<uint8_t>(b * 37 + i));
      }
      column = static_cast<uint16_t>(column + width);
    }
    starts.push_back(column);
    chunk = bytes.data();
    font = {codes, starts.data(), &chunk, 4, FONTREL_SUBSET_STEP(4), height};
  }
  std::vector<uint16_t> starts;
  std::vector<uint8_t> bytes;
  const uint8_t *chunk;
  fontrel_subset font;
};

// The classic binary and table as a callback: every slot holds a pattern, some Unicode values map.
uint8_t ReadPattern(void *, uint32_t offset, uint8_t *buffer, uint8_t length) {
  if (offset >= 0x100000 + 258048u) {
    return 0;
  }
  for (uint8_t i = 0; i < length; ++i) {
    buffer[i] = static_cast<uint8_t>((offset + i) * 13);
  }
  return (offset & 3) != 3;
}

const uint8_t kFonts[192 * 12] = {1, 2, 3};

// A run outside its rectangle, or empty, is a failure.
void CheckRun(void *context, int16_t x, int16_t y, uint8_t length) {
  const fontrel_runs &runs = *static_cast<const fontrel_runs *>(context);
  if (length == 0 || x < runs.left || x + length > runs.right || y < runs.top || y >= runs.bottom) {
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 8) {
    return 0;
  }
  const auto x = static_cast<int16_t>(data[0] | data[1] << 8);
  const auto y = static_cast<int16_t>(data[2] | data[3] << 8);
  const int width = data[4];
#if FONTREL_IN_ROWS
  // A panel in rows may be of any height.
  const int height = data[5];
  const std::size_t panelBytes = static_cast<std::size_t>((width + 7) / 8 * height);
#else
  const int height = (data[5] & 0x0F) * 8;
  const std::size_t panelBytes = static_cast<std::size_t>(width * (height / 8));
#endif
  const uint8_t mode = data[6] & 1;
  const uint8_t font = (data[6] >> 1) % 3;
  // Runs within a rectangle (the panel's, or one anywhere) in place of the panel.
  const bool asRuns = (data[6] & 0x18) != 0;
  const bool panelRectangle = (data[6] & 0x18) == 0x08;
  const auto subsetHeight = static_cast<uint8_t>(8 + data[7] % 17);
  const std::size_t length = size - 8;

  std::vector<uint8_t> buffer(panelBytes + 2 * kGuard, kGuardByte);
  const fontrel_panel panel = {buffer.data() + kGuard, static_cast<int16_t>(width),
                               static_cast<int16_t>(height)};
  std::unique_ptr<char[]> text(new char[length == 0 ? 1 : length]);
  std::memcpy(text.get(), data + 8, length);

  const FuzzSubset subset(subsetHeight);
  const fontrel_classic classic = {kFonts,  sizeof kFonts,      ReadPattern,
                                   nullptr, 0x100000 - 0x20000, 0x100000};
  const auto count = static_cast<uint16_t>(length);
  fontrel_runs runs = {
      CheckRun, nullptr, 0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
  runs.context = &runs;
  if (!panelRectangle) {
    runs.left = static_cast<int16_t>(x - data[4]);
    runs.top = static_cast<int16_t>(y - data[5]);
    runs.right = static_cast<int16_t>(runs.left + data[7] * 2);
    runs.bottom = static_cast<int16_t>(runs.top + data[7]);
  }
  if (asRuns) {
    if (font == 0) {
      fontrel_subset_runs_utf8(&runs, &subset.font, x, y, text.get(), count);
    } else if (font == 1) {
      fontrel_classic_runs_utf8(&runs, &classic, x, y, text.get(), count);
    } else {
      fontrel_classic_runs_sjis(&runs, &classic, x, y, text.get(), count);
    }
  } else if (font == 0) {
    fontrel_subset_draw_utf8(&panel, &subset.font, x, y, text.get(), count, mode);
  } else if (font == 1) {
    fontrel_classic_draw_utf8(&panel, &classic, x, y, text.get(), count, mode);
  } else {
    fontrel_classic_draw_sjis(&panel, &classic, x, y, text.get(), count, mode);
  }
  for (std::size_t i = 0; i < kGuard; ++i) {
    if (buffer[i] != kGuardByte || buffer[kGuard + panelBytes + i] != kGuardByte) {
      std::abort();
    }
  }
  return 0;
}
