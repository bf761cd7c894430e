/*
 * Names the panel layouts and converts a picture between bit-0-on-top pages and any of them. Names
 * and macros come from one table, searched by name or indexed by enum value. The two converters
 * are counterparts that test each pixel in the source and set its bit in a zeroed target. They do
 * not check that the buffer matches width and height, so the caller must pass one of the right
 * size.
 */
#include "panel/PanelLayout.h"

namespace {

struct LayoutName {
  PanelLayout layout;
  const char *name;
  const char *macro;
};

// Must stay in the order of PanelLayout, because PanelLayoutName and PanelLayoutMacro use the enum
// value as the index.
constexpr LayoutName kLayouts[] = {
    {PanelLayout::Pages, "pages", "FONTREL_PAGES"},
    {PanelLayout::PagesMsb, "pages-msb", "FONTREL_PAGES_MSB"},
    {PanelLayout::Rows, "rows", "FONTREL_ROWS"},
    {PanelLayout::RowsLsb, "rows-lsb", "FONTREL_ROWS_LSB"},
};

} // namespace

// The match is exact and case-sensitive. For an unknown name, layout keeps the value it had.
bool ParsePanelLayout(const std::string &name, PanelLayout &layout) {
  for (const LayoutName &entry : kLayouts) {
    if (name == entry.name) {
      layout = entry.layout;
      return true;
    }
  }
  return false;
}

std::string PanelLayoutNames() {
  std::string names;
  for (const LayoutName &entry : kLayouts) {
    names += (names.empty() ? "" : ", ") + std::string(entry.name);
  }
  return names;
}

const char *PanelLayoutName(PanelLayout layout) { return kLayouts[static_cast<int>(layout)].name; }

const char *PanelLayoutMacro(PanelLayout layout) {
  return kLayouts[static_cast<int>(layout)].macro;
}

bool InRows(PanelLayout layout) {
  return layout == PanelLayout::Rows || layout == PanelLayout::RowsLsb;
}

bool HoldsHeight(PanelLayout layout, int height) { return InRows(layout) || height % 8 == 0; }

std::vector<uint8_t> PagesInLayout(const std::vector<uint8_t> &pages, int width, int height,
                                   PanelLayout layout) {
  // Page y / 8 starts at byte y / 8 * width, and the row within the page is the bit. At width 12,
  // the pixel x 5, y 10 is bit 2 of byte 17.
  const auto lit = [&](int x, int y) {
    return (pages[static_cast<std::size_t>(y / 8 * width + x)] >> (y % 8) & 1) != 0;
  };
  std::vector<uint8_t> bytes;
  switch (layout) {
  case PanelLayout::Pages:
    return pages;
  case PanelLayout::PagesMsb:
    bytes.resize(pages.size());
    // Runs to the end of the last page, 16 rows for a height of 12, so bits below the picture are
    // carried over too. The row layouts stop at height, having no place for them.
    for (int y = 0; y < (height + 7) / 8 * 8; ++y) {
      for (int x = 0; x < width; ++x) {
        if (lit(x, y)) {
          bytes[static_cast<std::size_t>(y / 8 * width + x)] |= static_cast<uint8_t>(0x80 >> y % 8);
        }
      }
    }
    return bytes;
  case PanelLayout::Rows:
  case PanelLayout::RowsLsb: {
    const int stride = (width + 7) / 8;
    bytes.resize(static_cast<std::size_t>(stride * height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (lit(x, y)) {
          // Pixel x 10 falls in the row's second byte, as 0x20 in Rows and 0x04 in RowsLsb.
          bytes[static_cast<std::size_t>(y * stride + x / 8)] |=
              static_cast<uint8_t>(layout == PanelLayout::Rows ? 0x80 >> x % 8 : 1 << x % 8);
        }
      }
    }
    return bytes;
  }
  }
  return bytes;
}

std::vector<uint8_t> LayoutInPages(const std::vector<uint8_t> &bytes, int width, int height,
                                   PanelLayout layout) {
  const int stride = (width + 7) / 8;
  const auto lit = [&](int x, int y) {
    switch (layout) {
    case PanelLayout::Pages:
      return (bytes[static_cast<std::size_t>(y / 8 * width + x)] >> (y % 8) & 1) != 0;
    case PanelLayout::PagesMsb:
      return (bytes[static_cast<std::size_t>(y / 8 * width + x)] >> (7 - y % 8) & 1) != 0;
    case PanelLayout::Rows:
      return (bytes[static_cast<std::size_t>(y * stride + x / 8)] >> (7 - x % 8) & 1) != 0;
    case PanelLayout::RowsLsb:
      return (bytes[static_cast<std::size_t>(y * stride + x / 8)] >> (x % 8) & 1) != 0;
    }
    return false;
  };
  // Starts out zeroed, and the loop stops at height, so even for Pages the spare bits of the last
  // page come back blank.
  std::vector<uint8_t> pages(static_cast<std::size_t>(width * ((height + 7) / 8)));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (lit(x, y)) {
        pages[static_cast<std::size_t>(y / 8 * width + x)] |= static_cast<uint8_t>(1 << y % 8);
      }
    }
  }
  return pages;
}
