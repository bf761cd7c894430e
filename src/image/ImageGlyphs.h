#pragma once

#include "font/GlyphSet.h"
#include "panel/PanelGlyphs.h"

// The glyphs of an image as a font keyed by Unicode, for the commands that take fonts: `render
// --image` draws from them as from the fonts the image was made of.
GlyphSet GlyphSetOfImage(const SubsetFont &image);
