/*
 * Enlarges a rendered panel into a two-colour palette PNG by answering the writer's request for
 * each picture row from the panel's pixels.
 */
#include "sheet/PanelPng.h"

#include "sheet/PalettePng.h"

#include <vector>

bool WritePanelPng(const RenderedPanel &panel, int scale, std::FILE *out, std::string &error) {
  const auto width = static_cast<uint32_t>(panel.width * scale);
  std::vector<uint8_t> row(width);
  return WritePalettePng(
      out, width, static_cast<uint32_t>(panel.height * scale),
      [&](uint32_t y) {
        for (uint32_t x = 0; x < width; ++x) {
          // Integer division repeats each pixel: at scale 3, x 0 to 2 read panel column 0 and x 3
          // to 5 column 1.
          row[x] = panel.Lit(static_cast<int>(x) / scale, static_cast<int>(y) / scale) ? kSheetPaper
                                                                                       : kSheetInk;
        }
        return row.data();
      },
      error);
}
