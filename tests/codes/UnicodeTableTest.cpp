/*
 * Tests how a mapping text becomes a table from Unicode to Shift_JIS, and how that table is
 * written to a file. Small texts fix the line rules, failing streams the error result, and
 * hand-computed offsets the byte order. The last test builds a full mapping text from the C
 * library's converter, reads it into a table and checks each entry against the converter in both
 * directions.
 */
#include "codes/UnicodeTable.h"

#include "codes/JisToSjis.h"
#include "support/ShiftJisCodes.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace std::string_literals;

// ReadTable hands the table over without filling it first; the zeros the tests expect are the
// reader's business.
struct TableOutcome {
  bool read = false;
  UnicodeTable table;
};

TableOutcome ReadTable(const std::string &text) {
  FilePtr file = StreamOf(text);
  TableOutcome outcome;
  outcome.read = ReadUnicodeTable(file.get(), outcome.table);
  return outcome;
}

// A mapping text and the entries it must give; every other entry is 0.
struct TableCase {
  const char *name;
  std::string text;
  std::map<uint32_t, uint16_t> entries;
};

// Some results need a trace. Folding keeps the low 16 bits, so 0x1F600 lands at 0xF600. A line
// with fewer than three values uses the Unicode value of the line before, or 0 at the start. After
// 511 blanks the rest of a long line is judged as a line of its own, so its leading 0 counts. The
// text with a zero character needs the s suffix, since a plain literal would end there.
const TableCase kCases[] = {
    {"published form",
     "# comment\n0x8140\t0x2121\t0x3000\t# IDEOGRAPHIC SPACE\n",
     {{0x3000, 0x8140}}},
    {"no line begins with 0",
     "# 0x8140\t0x2121\t0x3000\n 0x8140\t0x2121\t0x3000\n\t0x8140\n\n",
     {}},
    {"later line wins", "0x8140\t0x2121\t0x3000\n0x8141\t0x2122\t0x3000\n", {{0x3000, 0x8141}}},
    {"values folded to 16 bits", "0x18140\t0x2121\t0x1F600\n", {{0xF600, 0x8140}}},
    {"comment after the third value", "0x8140\t0x2121\t0x3000# note\n", {{0x3000, 0x8140}}},
    {"comment cuts the third value", "0x8140\t0x2121\t0x30#00\n", {{0x30, 0x8140}}},
    {"two values reuse the last Unicode",
     "0x8140\t0x2121\t0x3000\n0x8141\t0x2122\n",
     {{0x3000, 0x8141}}},
    {"fields start at 0", "0x8140\n", {{0, 0x8140}}},
    {"unreadable JIS stops the line",
     "0x8140\t0x2121\t0x3000\n0x8141\tzz\t0x3001\n",
     {{0x3000, 0x8141}}},
    {"Shift_JIS 0 looks unmapped", "0x0000\t0x2121\t0x3000\n", {}},
    {"blanks match the tabs",
     "0x8140 0x2121   0x3000\n0x8141\t\t\t0x2122 \t 0x3001\n",
     {{0x3000, 0x8140}, {0x3001, 0x8141}}},
    {"prefix optional", "08140\t2121\t3000\n", {{0x3000, 0x8140}}},
    {"last line without line break", "0x8140\t0x2121\t0x3000", {{0x3000, 0x8140}}},
    {"CR LF line ends",
     "0x8140\t0x2121\t0x3000\r\n0x8141\t0x2122\t0x3001\r\n",
     {{0x3000, 0x8140}, {0x3001, 0x8141}}},
    {"second piece of a long line",
     std::string(511, ' ') + "0x8141\t0x2122\t0x3001\n",
     {{0x3001, 0x8141}}},
    {"zero character ends the line", "0x8140\t0x2121\0\t0x3001\n"s, {{0, 0x8140}}},
};

TEST(UnicodeTable, BuildsEntriesFromMappingLines) {
  for (const TableCase &c : kCases) {
    const TableOutcome outcome = ReadTable(c.text);
    // A failed read lets the other cases run, while the first wrong entry below ends the test
    // instead of reporting up to 65536 of them.
    EXPECT_TRUE(outcome.read) << c.name;
    for (uint32_t u = 0; u < 65536; ++u) {
      const auto entry = c.entries.find(u);
      const uint16_t expected = entry == c.entries.end() ? 0 : entry->second;
      ASSERT_EQ(outcome.table[u], expected) << c.name << " at " << std::hex << u;
    }
  }
}

TEST(UnicodeTable, FileHoldsEntriesHighByteFirst) {
  UnicodeTable table{};
  table[0x3000] = 0x8140;
  table[0] = 0x0102;
  table[0xFFFF] = 0xEAA4;
  const std::string file = BytesWrittenBy([&](std::FILE *out) { WriteUnicodeTable(table, out); });
  ASSERT_EQ(file.size(), kUnicodeTableFileSize);
  std::string expected(kUnicodeTableFileSize, '\0');
  expected[0] = '\x01';
  expected[1] = '\x02';
  // Entry u lies at byte 2u: 0x3000 is 12288, so its high byte is at 24576. The last entry, 65535,
  // starts at 131070.
  expected[24576] = '\x81';
  expected[24577] = '\x40';
  expected[131070] = '\xEA';
  expected[131071] = '\xA4';
  EXPECT_EQ(file, expected);
}

TEST(UnicodeTable, ReadErrorInTheMiddleIsReported) {
  FilePtr file = StreamFailingAfter("0x8140\t0x2121\t0x3000\n0x8141\t0x2122\t0x3001\n");
  auto table = std::make_unique<UnicodeTable>();
  EXPECT_FALSE(ReadUnicodeTable(file.get(), *table));
  EXPECT_EQ((*table)[0x3000], 0x8140); // what came before the failure
}

TEST(UnicodeTable, ReadErrorIsReported) {
  // On Linux a directory can be opened for reading but not read, which gives a stream whose first
  // read fails.
  FilePtr directory(std::fopen(FONTREL_TEST_FONT_DIR, "r"));
  ASSERT_NE(directory, nullptr);
  auto table = std::make_unique<UnicodeTable>();
  EXPECT_FALSE(ReadUnicodeTable(directory.get(), *table));
}

// The C library's own Shift_JIS converter, one character at a time.
class Converter {
public:
  // iconv_open takes the target encoding first. It reports failure as -1 cast to a descriptor,
  // which Valid tests for and the destructor must not close.
  Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) {
      iconv_close(cd_);
    }
  }
  // A copy would close the same descriptor a second time.
  Converter(const Converter &) = delete;
  Converter &operator=(const Converter &) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // The two bytes that two input bytes convert to, or -1.
  int32_t TwoBytes(uint8_t first, uint8_t second) {
    char in[2] = {static_cast<char>(first), static_cast<char>(second)};
    unsigned char out[8];
    // iconv moves the pointers and lowers the counts it is given, so it works on variables of
    // their own.
    char *inPointer = in;
    char *outPointer = reinterpret_cast<char *>(out);
    std::size_t inLeft = 2;
    std::size_t outLeft = sizeof out;
    // Resets the converter, so that a failed conversion before this one leaves no state behind.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // The length check refuses input that is not one character on each side: two ASCII bytes give
    // four bytes of UTF-16, and a single-byte Shift_JIS character gives one.
    if (iconv(cd_, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
        sizeof out - outLeft != 2) {
      return -1;
    }
    return out[0] * 256 + out[1];
  }

private:
  iconv_t cd_;
};

TEST(UnicodeTable, AgreesWithTheCLibraryShiftJis) {
  // UTF-16BE names its byte order, so no byte order mark is added to the two bytes.
  Converter toUnicode("UTF-16BE", "SHIFT_JIS");
  Converter toShiftJis("SHIFT_JIS", "UTF-16BE");
  if (!toUnicode.Valid() || !toShiftJis.Valid()) {
    GTEST_SKIP() << "no SHIFT_JIS converter in the C library";
  }
  // The JIS X 0208 mapping text in its published form, from the C library's table.
  std::string text = "#\tShift_JIS\tJIS X 0208\tUnicode\n";
  int mappings = 0;
  // Lead bytes 0x81 to 0x9F and 0xE0 to 0xEF cover the 94 rows; the last code of the grid is
  // 0xEFFC.
  for (int32_t lead = 0x81; lead <= 0xEF; ++lead) {
    if (lead > 0x9F && lead < 0xE0) {
      continue; // single-byte katakana
    }
    for (int32_t trail = 0x40; trail <= 0xFC; ++trail) {
      const int32_t unicode = toUnicode.TwoBytes(lead, trail);
      if (trail == 0x7F || unicode < 0) {
        continue;
      }
      const int32_t sjis = lead * 256 + trail;
      // The JIS column comes from a test helper, so it is checked here by converting back.
      ASSERT_EQ(JisToSjis(JisOfShiftJis(sjis)), sjis);
      char line[64];
      std::snprintf(line, sizeof line, "0x%04X\t0x%04X\t0x%04X\t# U+%04X\n", sjis,
                    JisOfShiftJis(sjis), unicode, unicode);
      text += line;
      ++mappings;
    }
  }
  EXPECT_EQ(mappings, 6879);
  const TableOutcome outcome = ReadTable(text);
  ASSERT_TRUE(outcome.read);
  int entries = 0;
  for (int32_t u = 0; u < 65536; ++u) {
    // Surrogates are no characters by themselves, so they have no entry and are not given to the
    // converter.
    if (u >= 0xD800 && u <= 0xDFFF) {
      ASSERT_EQ(outcome.table[u], 0);
      continue;
    }
    const int32_t sjis = toShiftJis.TwoBytes(static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u));
    if (outcome.table[u] != 0) {
      // Both directions of the C library agree with the entry.
      ASSERT_EQ(outcome.table[u], sjis) << std::hex << u;
      ASSERT_EQ(toUnicode.TwoBytes(static_cast<uint8_t>(sjis >> 8), static_cast<uint8_t>(sjis)), u);
      ++entries;
    } else if (sjis >= 0x8140) {
      // Only a one-way fallback of the C library (U+FFE0 to the cent sign's code, say).
      ASSERT_NE(toUnicode.TwoBytes(static_cast<uint8_t>(sjis >> 8), static_cast<uint8_t>(sjis)), u)
          << std::hex << u;
    }
  }
  // As many entries as lines written: no two lines shared a Unicode value and overwrote each
  // other.
  EXPECT_EQ(entries, 6879);
}

} // namespace
