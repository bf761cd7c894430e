#include "font/GlyphPreview.h"

#include "codes/JisToSjis.h"

#include <cstdio>

GlyphPreview MakeGlyphPreview(const GlyphStore &store, int32_t displayCode) {
  GlyphPreview preview;
  char text[32];
  std::snprintf(text, sizeof text, "JIS:%x, SJIS:%x", static_cast<unsigned>(displayCode),
                static_cast<unsigned>(JisToSjis(displayCode)));
  preview.text = text;
  for (uint32_t index = 0; index < store.Count(); ++index) {
    const GlyphRecord &record = store.Element(index);
    if (record.jisCode != displayCode) {
      continue;
    }
    preview.hasGlyph = true;
    for (int row = 0; row < 16; ++row) {
      const auto &band = row < 8 ? record.upperBand : record.lowerBand;
      const unsigned mask = 0x80u >> (row % 8);
      for (int column = 0; column < 12; ++column) {
        preview.ink[row][column] = (band[column] & mask) != 0;
      }
    }
    break; // only the first glyph with the code is shown
  }
  return preview;
}
