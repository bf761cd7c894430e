#include "subset/SubsetFont.h"

namespace {

uint8_t Reversed(uint8_t byte) {
  uint8_t reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    reversed = static_cast<uint8_t>(reversed << 1 | (byte >> bit & 1));
  }
  return reversed;
}

// The glyph model's bytes are its columns page by page, bit 7 on top; the subset keeps the glyph's
// width of each page.
SubsetGlyph GlyphOf(uint32_t code, const GlyphView &view, int height, PanelLayout layout) {
  SubsetGlyph glyph;
  glyph.code = code;
  glyph.width = static_cast<uint8_t>(view.width);
  std::vector<uint8_t> pages;
  for (int page = 0; page < view.Pages(); ++page) {
    for (int column = 0; column < view.width; ++column) {
      pages.push_back(Reversed(view.columns[page * view.stride + column]));
    }
  }
  glyph.bytes = PagesInLayout(pages, view.width, height, layout);
  return glyph;
}

} // namespace

SubsetFont MakeSubsetFont(const GlyphSource &source, const std::vector<uint32_t> &characters,
                          PanelLayout layout, std::vector<uint32_t> &missing) {
  SubsetFont font;
  font.height = source.Height();
  font.layout = layout;
  bool replacementAdded = false;
  for (const uint32_t code : characters) {
    GlyphView view;
    if (code <= 0xFFFF && source.Find(code, view)) {
      font.glyphs.push_back(GlyphOf(code, view, font.height, layout));
      continue;
    }
    missing.push_back(code);
    // The library's decoder reads a character past U+FFFF as U+FFFD, which it then draws from
    // the font: its glyph goes in too, before the characters past U+FFFF, the last in order.
    const bool hasReplacement =
        !font.glyphs.empty() && font.glyphs.back().code == FONTREL_REPLACEMENT;
    if (code > 0xFFFF && !replacementAdded && !hasReplacement &&
        source.Find(FONTREL_REPLACEMENT, view)) {
      font.glyphs.push_back(GlyphOf(FONTREL_REPLACEMENT, view, font.height, layout));
    }
    replacementAdded = replacementAdded || code > 0xFFFF;
  }
  return font;
}

std::vector<uint32_t> GlyphStarts(const SubsetFont &font) {
  std::vector<uint32_t> starts = {0};
  for (const SubsetGlyph &glyph : font.glyphs) {
    const uint32_t start = InRows(font.layout) ? (starts.back() + 7) / 8 * 8 : starts.back();
    starts.push_back(start + glyph.width);
  }
  return starts;
}

std::size_t SubsetBytes(const SubsetFont &font) {
  // The codes and the starts are 16 bits each; a pointer to each array of glyphs.
  std::size_t bytes = 2 * font.glyphs.size() + 2 * (font.glyphs.size() + 1);
  for (const SubsetGlyph &glyph : font.glyphs) {
    bytes += glyph.bytes.size();
  }
  return bytes + 2 * ((font.glyphs.size() + FONTREL_SUBSET_CHUNK - 1) / FONTREL_SUBSET_CHUNK);
}

SubsetArrays::SubsetArrays(const SubsetFont &font) {
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    if (i % FONTREL_SUBSET_CHUNK == 0) {
      chunks_.emplace_back();
    }
    const SubsetGlyph &glyph = font.glyphs[i];
    codes_.push_back(static_cast<uint16_t>(glyph.code));
    chunks_.back().insert(chunks_.back().end(), glyph.bytes.begin(), glyph.bytes.end());
  }
  for (const uint32_t start : GlyphStarts(font)) {
    starts_.push_back(static_cast<uint16_t>(start));
  }
  for (const std::vector<uint8_t> &chunk : chunks_) {
    chunkPointers_.push_back(chunk.data());
  }
  font_.codes = codes_.data();
  font_.starts = starts_.data();
  font_.chunks = chunkPointers_.data();
  font_.count = static_cast<uint16_t>(codes_.size());
  font_.step = FONTREL_SUBSET_STEP(font_.count);
  font_.height = static_cast<uint8_t>(font.height);
}
