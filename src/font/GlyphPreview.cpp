/*
 * Formats the code's text even without a matching glyph, then copies the first match's whole cell,
 * ink past the width included, row by row.
 */
#include "font/GlyphPreview.h"

#include "codes/JisToSjis.h"

#include <cstdio>

namespace {

std::string PreviewText(int32_t displayCode) {
  // At most 27 characters: 11 of labels and two 8-digit values.
  char text[32];
  std::snprintf(text, sizeof text, "JIS:%x, SJIS:%x", static_cast<unsigned>(displayCode),
                static_cast<unsigned>(JisToSjis(displayCode)));
  return text;
}

} // namespace

GlyphPreview MakeGlyphPreview(const GlyphSet &glyphs, int32_t displayCode) {
  GlyphPreview preview;
  preview.text = PreviewText(displayCode);
  for (std::size_t index = 0; index < glyphs.Count(); ++index) {
    const GlyphView glyph = glyphs.Glyph(index);
    // Glyphs without a code never match, even when displayCode is kNoCode itself.
    if (glyph.code != displayCode || glyph.code == kNoCode) {
      continue;
    }
    for (int row = 0; row < glyph.Pages() * 8; ++row) {
      std::vector<bool> &cells = preview.ink.emplace_back();
      for (int column = 0; column < glyph.stride; ++column) {
        cells.push_back(glyph.Ink(column, row));
      }
    }
    break;
  }
  return preview;
}
