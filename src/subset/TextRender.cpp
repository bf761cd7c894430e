#include "subset/TextRender.h"

#include "subset/SubsetFont.h"
#include "subset/TextCharacters.h"

#include <algorithm>
#include <functional>

namespace {

// Makes a subset of the text's characters, in the layout of the library the tool links, and hands
// it and the dark panel to `draw`.
bool DrawWithSubset(
    const GlyphSource &source, const std::string &text, RenderedPanel &panel,
    std::vector<uint32_t> &missing, std::string &problem,
    const std::function<void(const fontrel_panel &, const fontrel_subset &)> &draw) {
  CharacterPlaces places;
  problem = CollectCharacters(text, false, "text", places).problem;
  if (!problem.empty()) {
    return false;
  }
  std::vector<uint32_t> characters;
  for (const auto &place : places) {
    characters.push_back(place.first);
  }
  const SubsetFont font = MakeSubsetFont(source, characters, PanelLayout::Pages, missing);
  const SubsetArrays arrays(font);
  panel.bytes.assign(static_cast<std::size_t>(panel.width * (panel.height / 8)), 0);
  const fontrel_panel target = {panel.bytes.data(), static_cast<int16_t>(panel.width),
                                static_cast<int16_t>(panel.height)};
  draw(target, arrays.Font());
  return true;
}

int16_t Clamped(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

} // namespace

bool RenderText(const GlyphSource &source, const std::string &text, int x, int y,
                RenderedPanel &panel, std::vector<uint32_t> &missing, std::string &problem) {
  return DrawWithSubset(source, text, panel, missing, problem,
                        [&](const fontrel_panel &target, const fontrel_subset &font) {
                          fontrel_subset_draw_utf8(&target, &font, static_cast<int16_t>(x),
                                                   static_cast<int16_t>(y), text.data(),
                                                   static_cast<uint16_t>(text.size()), FONTREL_SET);
                        });
}

bool RenderTextInBox(const GlyphSource &source, const std::string &text, int x, int y,
                     const TextBox &box, RenderedPanel &panel, std::vector<uint32_t> &missing,
                     std::string &problem, TextBoxEnd &end) {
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
