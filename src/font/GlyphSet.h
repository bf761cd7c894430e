#pragma once

#include "codes/UnicodeTable.h"
#include "font/Glyph.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The glyphs of a font in the one glyph model, in ascending code order (glyphs without a code
// first), with where each came from in the font's text where the reader tells it (for messages
// that point at it).
class GlyphSet {
public:
  struct Origin {
    std::string name; // the STARTCHAR name
    uint32_t line = 0;
  };

  // Where the glyphs' Unicode values come from.
  enum class Keys {
    Codes,   // from their codes, through the built-in mapping (fonts coded in JIS)
    Unicode, // given by the font (ISO 10646 fonts)
  };

  explicit GlyphSet(Keys keys = Keys::Codes) : keys_(keys) {}
  // A set moved from is empty and can be filled again.
  GlyphSet(GlyphSet &&other) noexcept;
  GlyphSet &operator=(GlyphSet &&other) noexcept;
  GlyphSet(const GlyphSet &other);
  GlyphSet &operator=(const GlyphSet &other);

  // Makes room for count glyphs of bytes column bytes each.
  void Reserve(std::size_t count, std::size_t bytes);
  // Adds a glyph and returns where its PagesOf(height) x StrideOf(width, height) column bytes go,
  // for the caller to fill before the set changes again. unicode is kept only for a set keyed by
  // Unicode. Inline: the window's reader adds every glyph of a font through it.
  uint8_t *Append(int32_t code, uint32_t unicode, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(PagesOf(height) * StrideOf(width, height));
    if (byteCount_ + count > byteCapacity_) {
      Grow(count);
    }
    uint8_t *columns = bytes_.get() + byteCount_;
    entries_.push_back({code, unicode, static_cast<uint8_t>(width), static_cast<uint8_t>(height),
                        static_cast<uint32_t>(byteCount_)});
    byteCount_ += count;
    otherSizes_ += StrideOf(width, height) != kClassicWidth || height != kClassicHeight;
    return columns;
  }
  // The same with the column bytes given.
  void Add(int32_t code, uint32_t unicode, int width, int height, const uint8_t *columns) {
    const std::size_t count = static_cast<std::size_t>(PagesOf(height) * StrideOf(width, height));
    uint8_t *const to = Append(code, unicode, width, height);
    if (count > 0) { // a glyph of no columns may come without any
      std::memcpy(to, columns, count);
    }
  }
  void Add(int32_t code, uint32_t unicode, int width, int height, const uint8_t *columns,
           Origin origin);
  void Clear(Keys keys = Keys::Codes);
  // Drops the origins' lines, for glyphs read from a text the user never saw.
  void ForgetLines();

  Keys KeyedBy() const { return keys_; }
  // Whether every glyph is 12 x 12 or 6 x 12, as the classic header and binary need.
  bool AllClassicSize() const { return otherSizes_ == 0; }
  std::size_t Count() const { return entries_.size(); }
  // index below Count(); the view stays valid until the set changes. Inline: the placement and the
  // writers ask it for every glyph.
  GlyphView Glyph(std::size_t index) const {
    const Entry &entry = entries_[index];
    return {entry.code, entry.width, entry.height, StrideOf(entry.width, entry.height),
            bytes_.get() + entry.offset};
  }
  int32_t CodeOf(std::size_t index) const { return entries_[index].code; }
  // The character of a glyph: the font's own value, or the one its code stands for.
  uint32_t UnicodeOf(std::size_t index) const;
  // The glyph's origin, or an empty one when the reader kept none.
  Origin OriginOf(std::size_t index) const;
  // The index of the first glyph with the code, or Count() when there is none.
  std::size_t Find(int32_t code) const;
  // The index of the glyph the font draws for a Unicode value, or Count() when there is none: a
  // Unicode font's glyph of that value, a font coded in JIS its glyph under the code the mapping
  // gives (Unicode to Shift_JIS; single-byte codes for ASCII and half-width katakana).
  std::size_t FindCharacter(uint32_t unicode, const UnicodeTable &mapping) const;
  // Orders the glyphs by code, keeping the file order of equal codes, and indexes the Unicode
  // values of a set keyed by them.
  void SortByCode();

private:
  struct Entry {
    int32_t code;
    uint32_t unicode;
    uint8_t width;
    uint8_t height;
    uint32_t offset; // into bytes_
  };
  // Room for at least count more bytes.
  void Grow(std::size_t count);

  Keys keys_;
  std::vector<Entry> entries_;
  std::vector<Origin> origins_; // empty, or one per entry
  // The glyphs' column bytes, not zeroed first.
  std::unique_ptr<uint8_t[]> bytes_;
  std::size_t byteCount_ = 0;
  std::size_t byteCapacity_ = 0;
  std::size_t otherSizes_ = 0;      // glyphs not of classic size
  std::vector<uint32_t> byUnicode_; // entry indices in Unicode order, for a set keyed by Unicode
};
