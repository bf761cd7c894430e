#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The four layouts of a display's memory the chip's library draws into (FONTREL_LAYOUT): pages of
// column bytes, bit 0 or bit 7 on top; rows of (width + 7) / 8 bytes, bit 7 or bit 0 leftmost.
enum class PanelLayout { Pages, PagesMsb, Rows, RowsLsb };

// The layout of a command-line name (pages, pages-msb, rows, rows-lsb); false for another name.
bool ParsePanelLayout(const std::string &name, PanelLayout &layout);
// The names, for help and errors: "pages, pages-msb, rows, rows-lsb".
std::string PanelLayoutNames();
// The command-line name of the layout: pages, ...
const char *PanelLayoutName(PanelLayout layout);
// The library's macro for the layout: FONTREL_PAGES, ...
const char *PanelLayoutMacro(PanelLayout layout);
bool InRows(PanelLayout layout);
// Whether a panel of height rows fits the layout: in pages whole pages of 8 rows, in rows any
// height (e-paper).
bool HoldsHeight(PanelLayout layout, int height);

// A picture of `width` by `height` pixels held in pages, bit 0 on top (width * ((height + 7) / 8)
// bytes), in the layout: in pages the same number of bytes, in rows (width + 7) / 8 * height.
std::vector<uint8_t> PagesInLayout(const std::vector<uint8_t> &pages, int width, int height,
                                   PanelLayout layout);
// The same picture in the layout given back in pages, bit 0 on top: the rows past `height` of the
// last page blank.
std::vector<uint8_t> LayoutInPages(const std::vector<uint8_t> &bytes, int width, int height,
                                   PanelLayout layout);
