#pragma once

#include "font/Glyph.h"
#include "font/GlyphRecord.h"
#include "font/GlyphSet.h"
#include "font/GlyphStore.h"

#include <cstddef>

// The classic 12-dot record is the glyph model for 12 x 12 and 6 x 12 glyphs: page 0 is the upper
// band, page 1 the lower band, and a half-width glyph leaves columns 6-11 at 0.
bool IsClassicSize(const GlyphView &glyph);

// The record of a glyph of classic size, its Shift_JIS code computed as the window reader does.
GlyphRecord ClassicRecordOf(const GlyphView &glyph);

// The first glyph of the set that is not of classic size, or Count() when all are.
std::size_t FirstNonClassicGlyph(const GlyphSet &glyphs);

// The records of a set whose glyphs are all of classic size, in the set's order.
void FillClassicStore(const GlyphSet &glyphs, GlyphStore &store);

// The glyphs of a classic store in the one glyph model, ordered by code. A store keeps no glyph
// names or lines, so every origin is empty.
void FillGlyphSet(const GlyphStore &store, GlyphSet &glyphs);
