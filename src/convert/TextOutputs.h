#pragma once

#include "convert/FontOpening.h"
#include "panel/PanelLayout.h"
#include "subset/TextRender.h"

#include <optional>

// The products made from fonts for texts: the subset of the characters that texts use, the
// storage image of every glyph (or of the characters of texts), and a text drawn on a panel. The
// texts (C, C++ and Arduino sources by their names: their literals) are read as each of these
// reads them, the characters without a glyph named with where they were first seen.

// The characters the texts use, ascending, as MakeSubset and MakeImage read them, for drawing an
// outline font for those only; what the texts say is said when the product is made.
std::vector<uint32_t> CharactersOfTexts(const std::vector<NamedInput> &texts);

struct SubsetOptions {
  std::string output;
  std::string name; // the beginning of the header's C names
  PanelLayout layout = PanelLayout::Pages;
};
// The beginning of the header's C names when none is given: the output's file name without
// folder and extension.
std::string SubsetNameOf(const std::string &output);
Product MakeSubset(const std::vector<const GlyphSet *> &fonts, const std::vector<NamedInput> &texts,
                   const SubsetOptions &options);

struct ImageOptions {
  std::string output;
  PanelLayout layout = PanelLayout::Pages;
  bool shiftJis = false; // with a Shift_JIS table, for the library's Shift_JIS text
};
// With no texts, every character up to U+FFFF but the control characters.
Product MakeImage(const std::vector<const GlyphSet *> &fonts, const std::vector<NamedInput> &texts,
                  const ImageOptions &options);

// The storage image's glyphs as one font, for drawing with.
bool OpenImageGlyphs(const NamedInput &image, GlyphSet &glyphs, Messages &messages);

struct PanelOptions {
  int width = 128;
  int height = 64;
  int x = 0; // the top-left pixel of the first glyph's cell, or of the box
  int y = 0;
  std::optional<TextBox> box; // the text broken into lines to fit it, by Japanese rules
};
// The text drawn by the chip's own library, with the mapping (the built-in one when null): the
// panel, and in product what was said and the characters without a glyph. No files: the panel is
// made into them by PanelPicture and PanelMemory. The panel has no bytes when nothing could be
// drawn (a panel or text refused); text a box has no room for is said, and the panel drawn.
Product DrawText(const std::vector<const GlyphSet *> &fonts, const UnicodeTable *mapping,
                 const std::string &text, const PanelOptions &options, RenderedPanel &panel);
// The panel as a PNG of scale pixels a panel pixel; false when it cannot be made.
bool PanelPicture(const RenderedPanel &panel, int scale, const std::string &output,
                  Product &product);
// Whether the panel's memory can be in the layout: in pages its height is whole pages, in rows
// any height (e-paper); says so when not.
bool PanelFitsLayout(const RenderedPanel &panel, PanelLayout layout, Product &product);
// The panel's display memory in the layout.
OutputFile PanelMemory(const RenderedPanel &panel, PanelLayout layout, const std::string &output);
// The panel as text: a line a row, '#' lit and '.' dark.
OutputFile PanelText(const RenderedPanel &panel, const std::string &output);
