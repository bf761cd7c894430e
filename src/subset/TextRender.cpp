#include "subset/TextRender.h"

#include "subset/SubsetFont.h"
#include "subset/TextCharacters.h"

#include <set>

bool RenderText(const GlyphSource &source, const std::string &text, int x, int y,
                RenderedPanel &panel, std::vector<uint32_t> &missing, Wording &problem) {
  CharacterPlaces places;
  problem = CollectCharacters(text, false, "text", places).problem;
  if (!problem.text.empty()) {
    return false;
  }
  std::set<uint32_t> characters;
  for (const auto &place : places) {
    characters.insert(place.first);
  }
  // A text on the command line is drawn whole: a leading U+FEFF too, as the box it is.
  if (text.rfind(kByteOrderMark, 0) == 0) {
    characters.insert(0xFEFF);
  }
  // In the layout of the library the tool links.
  const SubsetFont font =
      MakeSubsetFont(source, std::vector<uint32_t>(characters.begin(), characters.end()),
                     PanelLayout::Pages, missing);
  const SubsetArrays arrays(font);
  // A panel of any height (rows) is drawn on whole pages, then cut to its height: clipping is
  // per pixel, so its rows are what the library in rows draws.
  const int pages = (panel.height + 7) / 8;
  panel.bytes.assign(static_cast<std::size_t>(panel.width * pages), 0);
  const fontrel_panel target = {panel.bytes.data(), static_cast<int16_t>(panel.width),
                                static_cast<int16_t>(pages * 8)};
  fontrel_subset_draw_utf8(&target, &arrays.Font(), static_cast<int16_t>(x),
                           static_cast<int16_t>(y), text.data(), static_cast<uint16_t>(text.size()),
                           FONTREL_SET);
  if (panel.height % 8 != 0) {
    const auto below = static_cast<uint8_t>(0xFF << panel.height % 8);
    for (int x = 0; x < panel.width; ++x) {
      panel.bytes[static_cast<std::size_t>((pages - 1) * panel.width + x)] &=
          static_cast<uint8_t>(~below);
    }
  }
  return true;
}
