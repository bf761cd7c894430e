#include "subset/TextRender.h"

#include "subset/SubsetFont.h"
#include "subset/TextCharacters.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Makes a subset of the text's characters, in the layout of the library the tool links, and hands
// it and the dark panel to `draw`. A panel of any height (rows) is drawn on whole pages, then cut
// to its height: clipping is per pixel, so its rows are what the library in rows draws.
bool DrawWithSubset(
    const GlyphSource &source, const std::string &text, RenderedPanel &panel,
    std::vector<uint32_t> &missing, Wording &problem,
    const std::function<void(const fontrel_panel &, const fontrel_subset &)> &draw) {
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
  const SubsetFont font =
      MakeSubsetFont(source, std::vector<uint32_t>(characters.begin(), characters.end()),
                     PanelLayout::Pages, missing);
  const SubsetArrays arrays(font);
  const int pages = (panel.height + 7) / 8;
  panel.bytes.assign(static_cast<std::size_t>(panel.width * pages), 0);
  const fontrel_panel target = {panel.bytes.data(), static_cast<int16_t>(panel.width),
                                static_cast<int16_t>(pages * 8)};
  draw(target, arrays.Font());
  if (panel.height % 8 != 0) {
    const auto below = static_cast<uint8_t>(0xFF << panel.height % 8);
    for (int x = 0; x < panel.width; ++x) {
      panel.bytes[static_cast<std::size_t>((pages - 1) * panel.width + x)] &=
          static_cast<uint8_t>(~below);
    }
  }
  return true;
}

int16_t Clamped(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

} // namespace

bool RenderText(const GlyphSource &source, const std::string &text, int x, int y,
                RenderedPanel &panel, std::vector<uint32_t> &missing, Wording &problem) {
  return DrawWithSubset(source, text, panel, missing, problem,
                        [&](const fontrel_panel &target, const fontrel_subset &font) {
                          fontrel_subset_draw_utf8(&target, &font, static_cast<int16_t>(x),
                                                   static_cast<int16_t>(y), text.data(),
                                                   static_cast<uint16_t>(text.size()), FONTREL_SET);
                        });
}

bool RenderTextInBox(const GlyphSource &source, const std::string &text, int x, int y,
                     const TextBox &box, RenderedPanel &panel, std::vector<uint32_t> &missing,
                     Wording &problem, TextBoxEnd &end) {
  return DrawWithSubset(source, text, panel, missing, problem,
                        [&](const fontrel_panel &target, const fontrel_subset &font) {
                          fontrel_box area{};
                          area.x = Clamped(x);
                          area.y = Clamped(y);
                          area.width = Clamped(box.width);
                          area.height = Clamped(box.height);
                          area.leading = static_cast<uint8_t>(std::clamp(box.leading, 0, 255));
                          area.options = box.hang ? FONTREL_BOX_HANG : 0;
                          const fontrel_box_end stopped = fontrel_subset_box_utf8(
                              &target, &font, &area, text.data(),
                              static_cast<uint16_t>(text.size()), FONTREL_SET);
                          end.next = stopped.next;
                          end.lines = stopped.lines;
                        });
}
