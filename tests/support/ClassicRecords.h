#pragma once

#include "codes/JisToSjis.h"
#include "font/GlyphSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// A 12-dot glyph as the tests spell it out: its code, width and the two bands of its classic cell
// (upper band rows 0-7, lower band rows 8-11 in bits 7-4).
struct GlyphRecord {
  uint8_t halfWidth = 0; // 1 for a 6 x 12 glyph, 0 for a 12 x 12 one
  int32_t jisCode = 0;
  std::array<uint8_t, 12> upperBand{};
  std::array<uint8_t, 12> lowerBand{};

  int32_t SjisCode() const { return JisToSjis(jisCode); }
  bool operator==(const GlyphRecord &other) const {
    return halfWidth == other.halfWidth && jisCode == other.jisCode &&
           upperBand == other.upperBand && lowerBand == other.lowerBand;
  }
};

inline GlyphRecord RecordOf(const GlyphView &glyph) {
  GlyphRecord record;
  record.halfWidth = glyph.width == kClassicHalfWidth ? 1 : 0;
  record.jisCode = glyph.code;
  for (int c = 0; c < 12 && c < glyph.stride; ++c) {
    record.upperBand[c] = glyph.columns[c];
    record.lowerBand[c] = glyph.columns[glyph.stride + c];
  }
  return record;
}

// The glyphs of a set as records, in the set's order.
class ClassicRecords {
public:
  ClassicRecords() = default;
  explicit ClassicRecords(const GlyphSet &glyphs) {
    for (std::size_t i = 0; i < glyphs.Count(); ++i) {
      records_.push_back(RecordOf(glyphs.Glyph(i)));
    }
  }
  uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }
  const GlyphRecord &Element(uint32_t index) const { return records_[index]; }

private:
  std::vector<GlyphRecord> records_;
};

// Adds a 12-dot glyph after the set's last.
inline void Append(GlyphSet &glyphs, const GlyphRecord &record) {
  std::array<uint8_t, 24> cell{};
  std::copy(record.upperBand.begin(), record.upperBand.end(), cell.begin());
  std::copy(record.lowerBand.begin(), record.lowerBand.end(), cell.begin() + 12);
  glyphs.Add(record.jisCode, 0, record.halfWidth != 0 ? kClassicHalfWidth : kClassicWidth,
             kClassicHeight, cell.data());
}

// A set of 12-dot glyphs in the given order.
inline GlyphSet SetOf(const std::vector<GlyphRecord> &records) {
  GlyphSet glyphs;
  for (const GlyphRecord &record : records) {
    Append(glyphs, record);
  }
  return glyphs;
}

// The lowest code whose Shift_JIS code, as the binary computes it, is sjis (a JIS X 0208 code
// where one has it).
inline int32_t CodeWithSjis(int32_t sjis) {
  const int32_t jis = SjisToJis(sjis);
  if (jis >= 0) {
    return jis;
  }
  for (int32_t code = 0; code <= 0xFFFF; ++code) {
    if (JisToSjis(code) == sjis) {
      return code;
    }
  }
  return -1;
}
