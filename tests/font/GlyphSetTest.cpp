// The glyph set: bytes kept apart from the caller's, copies and moves that leave every set
// usable, and characters found by Unicode value or through a mapping.
#include "font/GlyphSet.h"

#include "codes/JisX0208Mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> Cell(uint8_t seed) {
  std::vector<uint8_t> cell(24);
  for (std::size_t i = 0; i < cell.size(); ++i) {
    cell[i] = static_cast<uint8_t>(seed + i);
  }
  return cell;
}

std::vector<uint8_t> BytesOf(const GlyphView &glyph) {
  return std::vector<uint8_t>(glyph.columns, glyph.columns + glyph.Pages() * glyph.stride);
}

TEST(GlyphSet, CopiesAndMovesLeaveEverySetUsable) {
  GlyphSet set;
  for (int i = 0; i < 100; ++i) { // past the first growth of its bytes
    set.Add(0x2121 + i, 0, 12, 12, Cell(static_cast<uint8_t>(i)).data());
  }
  const GlyphSet copy = set;
  GlyphSet moved = std::move(set);
  ASSERT_EQ(copy.Count(), 100u);
  ASSERT_EQ(moved.Count(), 100u);
  EXPECT_EQ(BytesOf(copy.Glyph(99)), Cell(99));
  EXPECT_EQ(BytesOf(moved.Glyph(99)), Cell(99));
  // The set moved from takes glyphs again, as a reader reusing it does.
  EXPECT_EQ(set.Count(), 0u);
  set.Add(0x41, 0, 6, 12, Cell(7).data());
  ASSERT_EQ(set.Count(), 1u);
  EXPECT_EQ(BytesOf(set.Glyph(0)), Cell(7));
  EXPECT_EQ(set.Glyph(0).stride, 12);
  GlyphSet assigned;
  assigned = std::move(moved);
  EXPECT_EQ(BytesOf(assigned.Glyph(0)), Cell(0));
  moved.Add(0x42, 0, 6, 12, Cell(9).data());
  EXPECT_EQ(BytesOf(moved.Glyph(0)), Cell(9));
}

TEST(GlyphSet, CharactersAreFoundByUnicodeOrThroughTheMapping) {
  UnicodeTable builtin;
  FillBuiltinUnicodeTable(builtin);
  UnicodeTable swapped{}; // a user's mapping that puts 亜 where 唖 is
  swapped[0x4E9C] = 0x88A0;

  GlyphSet jis;
  jis.Add(0x41, 0, 6, 12, Cell(1).data());
  jis.Add(0x3021, 0, 12, 12, Cell(2).data());
  jis.Add(0x3022, 0, 12, 12, Cell(3).data());
  EXPECT_EQ(jis.FindCharacter(0x41, builtin), 0u);
  EXPECT_EQ(jis.FindCharacter(0x4E9C, builtin), 1u);
  EXPECT_EQ(jis.FindCharacter(0x4E9C, swapped), 2u);
  EXPECT_EQ(jis.FindCharacter(0xD55C, builtin), jis.Count());
  EXPECT_EQ(jis.UnicodeOf(1), 0x4E9Cu);

  GlyphSet unicode(GlyphSet::Keys::Unicode);
  unicode.Add(0x3021, 0x4E9C, 12, 12, Cell(2).data());
  unicode.Add(kNoCode, 0xD55C, 12, 12, Cell(4).data());
  unicode.SortByCode();
  EXPECT_EQ(unicode.Glyph(0).code, kNoCode);
  EXPECT_EQ(unicode.FindCharacter(0xD55C, builtin), 0u);
  EXPECT_EQ(unicode.FindCharacter(0x4E9C, swapped), 1u); // a Unicode font needs no mapping
  EXPECT_EQ(unicode.Find(0x3021), 1u);
}

} // namespace
