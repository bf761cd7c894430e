#include "font/GlyphPreview.h"

#include "codes/JisToSjis.h"

#include <cstdio>

namespace {

std::string PreviewText(int32_t displayCode) {
  char text[32];
  std::snprintf(text, sizeof text, "JIS:%x, SJIS:%x", static_cast<unsigned>(displayCode),
                static_cast<unsigned>(JisToSjis(displayCode)));
  return text;
}

} // namespace

GlyphPreview MakeGlyphPreview(const GlyphStore &store, int32_t displayCode) {
  GlyphPreview preview;
  preview.text = PreviewText(displayCode);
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

AnySizePreview MakeAnySizePreview(const GlyphView *glyph, int32_t displayCode) {
  AnySizePreview preview;
  preview.text = PreviewText(displayCode);
  if (glyph == nullptr) {
    return preview;
  }
  for (int row = 0; row < glyph->Pages() * 8; ++row) {
    std::vector<bool> &cells = preview.ink.emplace_back();
    for (int column = 0; column < glyph->width; ++column) {
      cells.push_back(glyph->Ink(column, row));
    }
  }
  return preview;
}
