// A subset's lookup by Unicode value, for every count of characters up to a few arrays' worth:
// each character it holds is found as its own glyph, every value between, below and above them
// is not.
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Keys 3, 6, 9, ...: each held value has a missing one on both sides.
constexpr int kKeyStep = 3;

void ExpectLookups(const std::vector<BdfGlyph> &font, std::size_t count) {
  std::map<const BdfGlyph *, int32_t> keys;
  std::vector<const BdfGlyph *> glyphs;
  for (std::size_t i = 0; i < count; ++i) {
    glyphs.push_back(&font[i]);
    keys[&font[i]] = kKeyStep * static_cast<int32_t>(i + 1);
  }
  const TestSubset subset(
      glyphs, [&](const BdfGlyph &glyph) { return keys.at(&glyph); }, 12);
  ASSERT_EQ(subset.Font().step == 0, count == 0);
  ASSERT_LE(subset.Font().step, count);
  ASSERT_TRUE(count == 0 || 2u * subset.Font().step > count) << count;
  fontrel_glyph first;
  const bool any = fontrel_subset_find(&subset.Font(), kKeyStep, &first);
  ASSERT_EQ(any, count > 0);
  for (uint32_t code = 0; code <= kKeyStep * (count + 1); ++code) {
    fontrel_glyph glyph;
    const std::size_t index = code / kKeyStep - 1;
    const bool held = code % kKeyStep == 0 && code > 0 && index < count;
    ASSERT_EQ(fontrel_subset_find(&subset.Font(), static_cast<uint16_t>(code), &glyph), held)
        << "U+" << std::hex << code << " in " << std::dec << count;
    // Glyph i of the first array: 12 columns of 2 pages after glyph 0.
    if (held && index < FONTREL_SUBSET_CHUNK) {
      EXPECT_EQ(glyph.bits, first.bits + 24 * index) << count << " " << code;
      EXPECT_EQ(glyph.width, 12);
      EXPECT_EQ(glyph.height, 12);
    }
  }
  fontrel_glyph glyph;
  EXPECT_FALSE(fontrel_subset_find(&subset.Font(), 0xFFFF, &glyph)) << count;
}

TEST(Lookup, EveryCountFindsWhatItHoldsAndNothingElse) {
  const std::vector<BdfGlyph> &font = FontGlyphs("shnmk12");
  for (std::size_t count = 0; count <= 70; ++count) {
    ExpectLookups(font, count);
  }
  for (const std::size_t count : {127u, 128u, 129u, 255u, 256u, 257u, 511u, 512u, 513u, 768u}) {
    ExpectLookups(font, count);
  }
}

} // namespace
