#pragma once

#include "convert/Product.h"
#include "font/FontLoad.h"
#include "font/FontOptions.h"

#include <vector>

// A font read once, its glyphs serving every product made from it.
struct OpenedFont {
  std::string name;
  LoadedFont font;
};

// Reads a font (see ReadFont), saying how its codes were read, which glyphs were left out and,
// when it cannot be used, why, into messages. False when it is refused.
bool OpenFont(const NamedInput &input, const FontOptions &options, OpenedFont &font,
              Messages &messages);

// Whether the fonts of one text (a character comes from the first that has it) are of one height,
// those with glyphs; says which is not.
bool FontsOfOneHeight(const std::vector<const OpenedFont *> &fonts, Messages &messages);

// The glyphs of the fonts, in their order, as the products of text draw from them.
std::vector<const GlyphSet *> GlyphsOf(const std::vector<OpenedFont> &fonts);
