#include "subset/SubsetFont.h"

namespace {

uint8_t Reversed(uint8_t byte) {
  uint8_t reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    reversed = static_cast<uint8_t>(reversed << 1 | (byte >> bit & 1));
  }
  return reversed;
}

// The glyph model's bytes are already the subset's layout, bit 7 on top; the subset keeps the
// glyph's width of each page.
SubsetGlyph GlyphOf(uint32_t code, const GlyphView &view, bool msbTop) {
  SubsetGlyph glyph;
  glyph.code = code;
  glyph.width = static_cast<uint8_t>(view.width);
  for (int page = 0; page < view.Pages(); ++page) {
    for (int column = 0; column < view.width; ++column) {
      const uint8_t byte = view.columns[page * view.stride + column];
      glyph.bytes.push_back(msbTop ? byte : Reversed(byte));
    }
  }
  return glyph;
}

} // namespace

SubsetFont MakeSubsetFont(const GlyphSource &source, const std::vector<uint32_t> &characters,
                          bool msbTop, std::vector<uint32_t> &missing) {
  SubsetFont font;
  font.height = source.Height();
  font.msbTop = msbTop;
  for (const uint32_t code : characters) {
    GlyphView view;
    if (code <= 0xFFFF && source.Find(code, view)) {
      font.glyphs.push_back(GlyphOf(code, view, msbTop));
    } else {
      missing.push_back(code);
    }
  }
  return font;
}

uint32_t SubsetColumns(const SubsetFont &font) {
  uint32_t columns = 0;
  for (const SubsetGlyph &glyph : font.glyphs) {
    columns += glyph.width;
  }
  return columns;
}

SubsetArrays::SubsetArrays(const SubsetFont &font) {
  uint16_t column = 0;
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    if (i % FONTREL_SUBSET_CHUNK == 0) {
      chunks_.emplace_back();
    }
    const SubsetGlyph &glyph = font.glyphs[i];
    codes_.push_back(static_cast<uint16_t>(glyph.code));
    starts_.push_back(column);
    chunks_.back().insert(chunks_.back().end(), glyph.bytes.begin(), glyph.bytes.end());
    column = static_cast<uint16_t>(column + glyph.width);
  }
  starts_.push_back(column);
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
