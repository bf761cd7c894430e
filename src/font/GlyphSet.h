#pragma once

#include "font/Glyph.h"

#include <cstdint>
#include <string>
#include <vector>

// The glyphs of a font read in the one glyph model, in ascending code order, with where each
// came from in the font's text (for messages that point at it).
class GlyphSet {
public:
  struct Origin {
    std::string name; // the STARTCHAR name
    uint32_t line = 0;
  };

  // columns: PagesOf(height) x width bytes.
  void Add(int32_t code, int width, int height, const uint8_t *columns, Origin origin);
  void Clear();

  std::size_t Count() const { return entries_.size(); }
  // index below Count(); the view stays valid until the set changes.
  GlyphView Glyph(std::size_t index) const;
  const Origin &OriginOf(std::size_t index) const { return origins_[index]; }
  // The index of the glyph with the code, or Count() when there is none.
  std::size_t Find(int32_t code) const;
  // Orders the glyphs by code, keeping the file order of equal codes.
  void SortByCode();

private:
  struct Entry {
    int32_t code;
    uint8_t width;
    uint8_t height;
    uint32_t offset; // into bytes_
  };
  std::vector<Entry> entries_;
  std::vector<Origin> origins_;
  std::vector<uint8_t> bytes_;
};
