/*
 * Holds the built-in JIS X 0208 mapping against a charmap read by the test support: as the bytes
 * of a whole table file, and code by code in both directions. The two whole-table tests first
 * require 6879 pairs from the charmap, so that a short or empty reference cannot pass. A few
 * literal pairs and values outside the mapping are checked without the charmap.
 */
#include "codes/JisX0208Mapping.h"

#include "codes/JisToSjis.h"
#include "support/ShiftJisCodes.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The JIS X 0208 mapping text in its published form (Shift_JIS, JIS, Unicode), Shift_JIS order.
std::string MappingText(const std::map<int32_t, int32_t> &unicodeOfSjis) {
  std::string text = "#\tShift_JIS\tJIS X 0208\tUnicode\n";
  for (const auto &[sjis, unicode] : unicodeOfSjis) {
    // A line of four-digit values takes 30 characters, so it fits.
    char line[64];
    std::snprintf(line, sizeof line, "0x%04X\t0x%04X\t0x%04X\t# U+%04X\n", sjis,
                  JisOfShiftJis(sjis), unicode, unicode);
    text += line;
  }
  return text;
}

// Puts a table in its file form, so that two tables can be compared as byte strings.
std::string TableFile(const UnicodeTable &table) {
  return BytesWrittenBy([&](std::FILE *out) { WriteUnicodeTable(table, out); });
}

TEST(JisX0208Mapping, BuiltinTableEqualsTheTableOfTheMappingText) {
  const std::map<int32_t, int32_t> unicodeOfSjis = CharmapDoubleBytes();
  ASSERT_EQ(unicodeOfSjis.size(), 6879u) << FONTREL_SHIFT_JIS_CHARMAP;
  auto fromText = std::make_unique<UnicodeTable>();
  FilePtr text = StreamOf(MappingText(unicodeOfSjis));
  ASSERT_TRUE(ReadUnicodeTable(text.get(), *fromText));
  auto builtin = std::make_unique<UnicodeTable>();
  builtin->fill(0xFFFF); // every entry must be set, unmapped ones to 0
  FillBuiltinUnicodeTable(*builtin);
  const std::string expected = TableFile(*fromText);
  const std::string actual = TableFile(*builtin);
  ASSERT_EQ(actual.size(), kUnicodeTableFileSize);
  // A plain truth check, so a mismatch does not print two whole table files.
  EXPECT_TRUE(actual == expected);
}

TEST(JisX0208Mapping, BothDirectionsAgreeWithTheCharmap) {
  std::map<int32_t, int32_t> unicodeOfJis;
  for (const auto &[sjis, unicode] : CharmapDoubleBytes()) {
    unicodeOfJis[JisOfShiftJis(sjis)] = unicode;
  }
  // Still 6879 after the keys became JIS codes: no two Shift_JIS codes fell on the same one.
  ASSERT_EQ(unicodeOfJis.size(), 6879u);
  int mapped = 0;
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      const int32_t jis = row << 8 | cell;
      const auto found = unicodeOfJis.find(jis);
      // Cells of the grid that the charmap leaves out must give 0.
      const int32_t expected = found == unicodeOfJis.end() ? 0 : found->second;
      ASSERT_EQ(UnicodeOfJisX0208(jis), expected) << std::hex << jis;
      if (expected != 0) {
        ASSERT_EQ(JisX0208OfUnicode(static_cast<uint32_t>(expected)), jis) << std::hex << jis;
        ++mapped;
      }
    }
  }
  EXPECT_EQ(mapped, 6879);
  int unicodeMapped = 0;
  for (uint32_t u = 0; u < 0x10000; ++u) {
    // The grid loop showed that each mapped code comes back from its Unicode value. An equal count
    // over all 16-bit values then leaves no room for a further one that maps.
    unicodeMapped += JisX0208OfUnicode(u) != 0;
  }
  EXPECT_EQ(unicodeMapped, 6879);
}

struct LookupCase {
  int32_t jis;
  uint32_t unicode;
};

TEST(JisX0208Mapping, KnownCharacters) {
  const LookupCase cases[] = {
      {0x2121, 0x3000}, // IDEOGRAPHIC SPACE, the first
      {0x2140, 0xFF3C}, // FULLWIDTH REVERSE SOLIDUS
      {0x2141, 0x301C}, // WAVE DASH
      {0x215D, 0x2212}, // MINUS SIGN
      {0x2171, 0x00A2}, // CENT SIGN
      {0x224C, 0x00AC}, // NOT SIGN
      {0x2330, 0xFF10}, // FULLWIDTH DIGIT ZERO
      {0x2422, 0x3042}, // HIRAGANA LETTER A
      {0x3021, 0x4E9C}, // the first kanji
      {0x7426, 0x7199}, // the last
  };
  for (const LookupCase &c : cases) {
    EXPECT_EQ(UnicodeOfJisX0208(c.jis), c.unicode) << std::hex << c.jis;
    EXPECT_EQ(JisX0208OfUnicode(c.unicode), c.jis) << std::hex << c.unicode;
  }
}

TEST(JisX0208Mapping, ValuesOutsideTheMappingGiveZero) {
  // 0x2120 and 0x217F lie just outside a row's cells, 0x222F is an unmapped cell inside the grid,
  // and 0x7427 follows the last kanji. 0x12121 would pass for 0x2121 if the upper bits were
  // dropped.
  for (const int32_t jis : {-1, 0, 0x41, 0x2120, 0x217F, 0x222F, 0x7427, 0x7E7E, 0x12121}) {
    EXPECT_EQ(UnicodeOfJisX0208(jis), 0) << std::hex << jis;
  }
  // ASCII, half-width katakana, a kanji missing from JIS X 0208, beyond 16 bits.
  for (const uint32_t unicode : {0x0u, 0x41u, 0xFF71u, 0x4E02u, 0xFFFFu, 0x13000u, 0x14E9Cu}) {
    EXPECT_EQ(JisX0208OfUnicode(unicode), 0) << std::hex << unicode;
  }
}

} // namespace
