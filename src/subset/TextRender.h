#pragma once

#include "messages/Wording.h"
#include "subset/GlyphSource.h"

#include <cstdint>
#include <string>
#include <vector>

// A panel as the chip's library draws it.
struct RenderedPanel {
  int width = 0;
  int height = 0;
  // width x (height + 7) / 8, page by page, bit 0 the top row; the rows of the last page past
  // height blank.
  std::vector<uint8_t> bytes;
  bool Lit(int x, int y) const {
    return (bytes[static_cast<std::size_t>(y / 8 * width + x)] >> (y % 8) & 1) != 0;
  }
};

// The largest panel drawn, each way.
inline constexpr int kLargestPanelSide = 4096;
// The longest text, in bytes: the library counts them in 16 bits.
inline constexpr std::size_t kLongestRenderText = 65535;

// Draws UTF-8 text onto a dark panel with the top-left pixel of its first cell at (x, y), with
// the chip's own library, from a subset of the text's characters; a newline starts the next line
// one glyph height lower. The characters the source lacks, drawn as boxes, go to missing.
// Returns false with the reason when the text is not UTF-8.
bool RenderText(const GlyphSource &source, const std::string &text, int x, int y,
                RenderedPanel &panel, std::vector<uint32_t> &missing, Wording &problem);

// A box the text is broken into lines to fit, as the chip's library breaks it: its size in
// pixels, the rows added between lines, and whether a line's last 、 or 。 may hang past its right
// edge.
struct TextBox {
  int width = 0;
  int height = 0;
  int leading = 0;
  bool hang = false;
};

// The largest box each way and the most rows between its lines, as the library takes them.
inline constexpr int kLargestBoxSide = 32767;
inline constexpr int kMostLeading = 255;

// Where the text stopped in the box: the byte offset of the first character not drawn (the
// text's length when it all fitted), and the lines it took.
struct TextBoxEnd {
  std::size_t next = 0;
  int lines = 0;
};

// Draws UTF-8 text as RenderText does, broken into lines within the box whose top-left pixel is
// (x, y), by the chip's own breaking code.
bool RenderTextInBox(const GlyphSource &source, const std::string &text, int x, int y,
                     const TextBox &box, RenderedPanel &panel, std::vector<uint32_t> &missing,
                     Wording &problem, TextBoxEnd &end);
