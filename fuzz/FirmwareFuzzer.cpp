// The chip's library, in the layout it is built for, on arbitrary text at arbitrary places, on
// panels of arbitrary sizes: nothing outside the panel's buffer may change, no run may leave its
// rectangle, and (under AddressSanitizer) nothing past the text may be read. The first bytes
// choose the panel, the position, the mode (or runs) and the font; the rest is the text, copied
// into a buffer of exactly its length. With bit 5 of the mode's byte, the text is broken into
// lines in a box of random size (six more bytes: its width and height, mostly below 256, its
// leading and options) from glyphs whose ink lies within their cells: no pixel outside the box
// (and the column a hanging 、。 may take past it) may change, nor may a run leave it, and the
// call must stop within the text.
extern "C" {
#include "fontrel.h"
}

#include <algorithm>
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
// Where pixel (x, y) of a glyph or panel `width` wide lands in the library's layout.
struct Place {
  std::size_t byte;
  uint8_t bit;
};
Place PlaceOf(int x, int y, int width) {
#if FONTREL_IN_ROWS
  const int column = x % 8;
  return {static_cast<std::size_t>(y * ((width + 7) / 8) + x / 8),
          static_cast<uint8_t>(FONTREL_LAYOUT == FONTREL_ROWS ? 0x80 >> column : 1 << column)};
#else
  const int row = y % 8;
  return {static_cast<std::size_t>(y / 8 * width + x),
          static_cast<uint8_t>(FONTREL_LAYOUT == FONTREL_PAGES ? 1 << row : 0x80 >> row)};
#endif
}

// Glyphs of a space, A, あ, 亜 (the last two full-width) and, for the box, 、 and 」 (full-width),
// under codes the fuzzer's text can reach. `inked` fills every byte with a pattern, ink past a
// glyph's cell included; otherwise only the pixels within the cell are set.
struct FuzzSubset {
  FuzzSubset(uint8_t height, bool inked) {
    static const uint16_t codes[] = {0x20, 0x41, 0x3001, 0x3042, 0x300D, 0x4E9C};
    uint16_t column = 0;
    for (int i = 0; i < 6; ++i) {
      const uint8_t width = static_cast<uint8_t>(i < 2 ? height / 2 : height);
#if FONTREL_IN_ROWS
      // Each glyph's rows begin on a byte.
      column = static_cast<uint16_t>((column + 7) / 8 * 8);
      const int glyphBytes = (width + 7) / 8 * height;
#else
      const int glyphBytes = width * ((height + 7) / 8);
#endif
      starts.push_back(column);
      const std::size_t first = bytes.size();
      for (int b = 0; b < glyphBytes; ++b) {
        bytes.push_back(static_cast<uint8_t>(inked ? b * 37 + i : 0));
      }
      for (int y = 0; !inked && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if ((x * 7 + y * 3 + i) % 5 < 2) {
            const Place place = PlaceOf(x, y, width);
            bytes[first + place.byte] |= place.bit;
          }
        }
      }
      column = static_cast<uint16_t>(column + width);
    }
    starts.push_back(column);
    chunk = bytes.data();
    font = {codes, starts.data(), &chunk, 6, FONTREL_SUBSET_STEP(6), height};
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

// The same with the classic glyphs' rows 12 to 15 (the low half of their lower band) blank, as
// the classic binary has them: ink within the 12-dot cell alone.
uint8_t ReadWithinCells(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  if (!ReadPattern(context, offset, buffer, length)) {
    return 0;
  }
  for (uint8_t i = 0; i < length; ++i) {
    const uint32_t at = offset + i;
    if (at >= 0x100000 && (at - 0x100000) % 24 >= 12) {
      buffer[i] = static_cast<uint8_t>(buffer[i] & 0xF0);
    }
  }
  return 1;
}

const uint8_t kFonts[192 * 12] = {1, 2, 3};

// The box a run or a pixel must stay within: the box's rectangle, widened to the right by the
// widest glyph when its 、 may hang.
struct Bounds {
  long left, top, right, bottom;
  bool Contain(long x, long y) const { return x >= left && x < right && y >= top && y < bottom; }
};
Bounds BoundsOf(const fontrel_box &box, int widest) {
  return {box.x, box.y,
          long{box.x} + std::max<int>(box.width, 0) +
              ((box.options & FONTREL_BOX_HANG) ? widest : 0),
          long{box.y} + std::max<int>(box.height, 0)};
}
const Bounds *runBounds = nullptr;

// A run outside its rectangle (or the box's), or empty, is a failure.
void CheckRun(void *context, int16_t x, int16_t y, uint8_t length) {
  const fontrel_runs &runs = *static_cast<const fontrel_runs *>(context);
  if (length == 0 || x < runs.left || x + length > runs.right || y < runs.top || y >= runs.bottom) {
    std::abort();
  }
  if (runBounds && (!runBounds->Contain(x, y) || !runBounds->Contain(x + length - 1, y))) {
    std::abort();
  }
}

// Text broken into lines in a box: on a panel filled with a pattern, nothing outside the box
// changes; as runs, none leaves it.
int FuzzBox(const uint8_t *data, std::size_t size) {
  if (size < 14) {
    return 0;
  }
  const auto x = static_cast<int16_t>(data[0] | data[1] << 8);
  const auto y = static_cast<int16_t>(data[2] | data[3] << 8);
  const int width = data[4];
#if FONTREL_IN_ROWS
  const int height = data[5];
#else
  const int height = (data[5] & 0x0F) * 8;
#endif
#if FONTREL_IN_ROWS
  const std::size_t panelBytes = static_cast<std::size_t>((width + 7) / 8 * height);
#else
  const std::size_t panelBytes = static_cast<std::size_t>(width * (height / 8));
#endif
  const uint8_t mode = data[6] & 1;
  const uint8_t font = (data[6] >> 1) % 3;
  const bool asRuns = (data[6] & 0x40) != 0;
  const auto subsetHeight = static_cast<uint8_t>(8 + data[7] % 17);
  fontrel_box box{};
  box.x = x;
  box.y = y;
  // Mostly sizes of a panel's, now and then any 16-bit one.
  box.width = static_cast<int16_t>(data[9] & 0x80 ? data[8] | data[9] << 8 : data[8]);
  box.height = static_cast<int16_t>(data[11] & 0x80 ? data[10] | data[11] << 8 : data[10]);
  box.leading = data[12];
  box.options = data[13];
  const std::size_t length = size - 14;
  std::unique_ptr<char[]> text(new char[length == 0 ? 1 : length]);
  std::memcpy(text.get(), data + 14, length);
  const auto count = static_cast<uint16_t>(length);

  const FuzzSubset subset(subsetHeight, false);
  const fontrel_classic classic = {kFonts,  sizeof kFonts,      ReadWithinCells,
                                   nullptr, 0x100000 - 0x20000, 0x100000};
  const Bounds bounds = BoundsOf(box, font == 0 ? subsetHeight : 12);
  fontrel_box_end end{};
  if (asRuns) {
    fontrel_runs runs = {
        CheckRun, nullptr, 0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    runs.context = &runs;
    runBounds = &bounds;
    end = font == 0   ? fontrel_subset_runs_box_utf8(&runs, &subset.font, &box, text.get(), count)
          : font == 1 ? fontrel_classic_runs_box_utf8(&runs, &classic, &box, text.get(), count)
                      : fontrel_classic_runs_box_utf8_P(&runs, &classic, &box, text.get(), count);
    runBounds = nullptr;
  } else {
    std::vector<uint8_t> buffer(panelBytes + 2 * kGuard);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      buffer[i] = static_cast<uint8_t>(i * 29 + data[7]);
    }
    const std::vector<uint8_t> before = buffer;
    const fontrel_panel panel = {buffer.data() + kGuard, static_cast<int16_t>(width),
                                 static_cast<int16_t>(height)};
    end = font == 0 ? fontrel_subset_box_utf8(&panel, &subset.font, &box, text.get(), count, mode)
          : font == 1
              ? fontrel_classic_box_utf8(&panel, &classic, &box, text.get(), count, mode)
              : fontrel_subset_box_utf8_P(&panel, &subset.font, &box, text.get(), count, mode);
    // The guards, then every pixel of the panel outside the box.
    for (std::size_t i = 0; i < kGuard; ++i) {
      if (buffer[i] != before[i] ||
          buffer[kGuard + panelBytes + i] != before[kGuard + panelBytes + i]) {
        std::abort();
      }
    }
    for (int py = 0; py < height; ++py) {
      for (int px = 0; px < width; ++px) {
        const Place place = PlaceOf(px, py, width);
        if (!bounds.Contain(px, py) &&
            ((buffer[kGuard + place.byte] ^ before[kGuard + place.byte]) & place.bit)) {
          std::abort();
        }
      }
    }
  }
  if (end.next > count) {
    std::abort();
  }
  // The widths, without drawing.
  (void)fontrel_subset_text_width_utf8(&subset.font, text.get(), count);
  (void)fontrel_classic_text_width_utf8_P(&classic, text.get(), count);
  return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 8) {
    return 0;
  }
  if (data[6] & 0x20) {
    return FuzzBox(data, size);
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

  const FuzzSubset subset(subsetHeight, true);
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
