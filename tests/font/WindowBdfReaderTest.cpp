/*
 * Checks ReadWindowBdf on small fonts written out in the tests, on streams that fail and on two
 * real fonts. Most tests build text with Glyph and BlankRows, read it through ReadFont and look at
 * the status and the stored records. The expectations rest on one layout: a pixel's column chooses
 * the byte in a band, rows 0 to 7 fill the upper band from bit 7 down, and rows 8 to 11 fill bits
 * 7 to 4 of the lower. Many cases also depend on the reader keeping one working record from line
 * to line, so what a glyph leaves out comes from the glyph before.
 */
#include "font/WindowBdfReader.h"

#include "BdfTestFonts.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include "codes/JisToSjis.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Status = WindowBdfResult::Status;
using Band = std::array<uint8_t, 12>;

constexpr Band kZeroBand{};

TEST(WindowBdfReader, CornerGlyphGivesTwoBandBytes) {
  std::vector<std::string> rows = BlankRows();
  // Bit 15 is column 0, and row 0 is bit 7 of the upper band: byte 0 becomes 0x80. In the last
  // row, 0010 is bit 4, so column 15 - 4 = 11, and row 11 is bit 7 - (11 - 8) = 4 of the lower
  // band: byte 11 becomes 0x10.
  rows[0] = "8000";
  rows[11] = "0010";
  const ReadOutcome outcome = ReadFont(Glyph("2121", rows));
  ASSERT_EQ(outcome.result.status, Status::Success);
  ASSERT_EQ(outcome.store.Count(), 1u);
  const GlyphRecord &record = outcome.store.Element(0);
  Band upper{};
  upper[0] = 0x80;
  Band lower{};
  lower[11] = 0x10;
  EXPECT_EQ(record.upperBand, upper);
  EXPECT_EQ(record.lowerBand, lower);
  EXPECT_EQ(record.jisCode, 0x2121);
  EXPECT_EQ(record.SjisCode(), 0x8140);
  EXPECT_EQ(record.halfWidth, 0);
}

TEST(WindowBdfReader, HalfWidthRowsOfFcFillColumnsZeroToFive) {
  // FC has its six high bits set, which are columns 0 to 5. Eight rows fill an upper byte to 255,
  // and the four others give 0xF0 = 240 in the lower.
  const ReadOutcome outcome = ReadFont(Glyph("41", BlankRows("FC"), "6 12 0 -2"));
  ASSERT_EQ(outcome.store.Count(), 1u);
  const GlyphRecord &record = outcome.store.Element(0);
  EXPECT_EQ(record.upperBand, (Band{255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.lowerBand, (Band{240, 240, 240, 240, 240, 240, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.halfWidth, 1);
  EXPECT_EQ(record.SjisCode(), 0x41);
}

// Row 0 as written, then row 1 lighting column 0, which shows the row counter moved on.
struct RowCase {
  const char *row;
  bool halfWidth;
  Band upper; // row 0 is bit 7, row 1 bit 6
};

// Column 0 is 0xC0 where the tested row lights it (0x80) together with row 1 (0x40), and 0x40
// where it does not. 000F has only bits 3 to 0, right of column 11. FC00 in a half-width glyph is
// shifted 8 bits further left and ends up above bit 15. 03 becomes 0300, bits 9 and 8, so columns
// 6 and 7. -1 has every bit set.
const RowCase kRowCases[] = {
    {"FFF0", false, {0xC0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {"000F", false, {0x40}},
    {"8010", false, {0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    {"FC", true, {0xC0, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {"FC00", true, {0x40}},
    {"03", true, {0x40, 0, 0, 0, 0, 0, 0x80, 0x80}}, // the two low bits reach columns 6 and 7
    {"0x8000", false, {0xC0}},
    {"  8000 trailing", false, {0xC0}},
    {"-1", false, {0xC0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {"18000", false, {0xC0}}, // bits above 15 are ignored
    {"", false, {0x40}},      // no number: no ink, still a row
    {"zz", false, {0x40}},
};

TEST(WindowBdfReader, EachBitmapRowLightsItsColumns) {
  for (const RowCase &c : kRowCases) {
    // The other ten rows are blank, so the lower band has to stay zero. Code 21 serves both sizes,
    // as the width class comes from the BBX line.
    std::vector<std::string> rows = BlankRows(c.halfWidth ? "00" : "0000");
    rows[0] = c.row;
    rows[1] = c.halfWidth ? "80" : "8000";
    const ReadOutcome outcome =
        ReadFont(Glyph("21", rows, c.halfWidth ? "6 12 0 -2" : "12 12 0 -2"));
    ASSERT_EQ(outcome.store.Count(), 1u) << c.row;
    EXPECT_EQ(outcome.store.Element(0).upperBand, c.upper) << c.row;
    EXPECT_EQ(outcome.store.Element(0).lowerBand, kZeroBand) << c.row;
  }
}

TEST(WindowBdfReader, MissingRowsStayBlankAndExtraRowsAreIgnored) {
  // Ten rows fill the upper band and rows 8 and 9 of the lower, 0x80 + 0x40 = 0xC0. Of fourteen,
  // rows 12 and 13 are dropped and the lower band ends at 0xF0.
  const ReadOutcome ten = ReadFont(Glyph("2121", std::vector<std::string>(10, "FFF0")));
  const ReadOutcome fourteen = ReadFont(Glyph("2121", std::vector<std::string>(14, "FFF0")));
  Band upperFull;
  upperFull.fill(0xFF);
  Band lowerTwoRows;
  lowerTwoRows.fill(0xC0);
  Band lowerFull;
  lowerFull.fill(0xF0);
  EXPECT_EQ(ten.store.Element(0).upperBand, upperFull);
  EXPECT_EQ(ten.store.Element(0).lowerBand, lowerTwoRows);
  EXPECT_EQ(fourteen.store.Element(0).upperBand, upperFull);
  EXPECT_EQ(fourteen.store.Element(0).lowerBand, lowerFull);
}

// The rows past the 12th are lost to every output, so the reader says which glyphs had them: rows
// counted from the last BITMAP to ENDCHAR, whatever they hold, keyword-like lines included.
TEST(WindowBdfReader, GlyphsWithRowsPastTheTwelfthAreNamed) {
  const std::vector<std::string> twelve(12, "FFF0");
  std::vector<std::string> thirteen = twelve;
  thirteen.push_back("SWIDTH 1000 0");
  // The second BITMAP restarts the count: 20 rows, then 12, so this glyph is not reported.
  const std::string twoBitmaps = "STARTCHAR 2124\nBITMAP\n" + std::string(20, '\n') + "BITMAP\n" +
                                 std::string(12, '\n') + "ENDCHAR\n";
  const ReadOutcome read = ReadFont(Glyph("2121", twelve) + Glyph("2122", thirteen) +
                                    Glyph("2123", std::vector<std::string>(40, "0")) + twoBitmaps +
                                    Glyph("2125", std::vector<std::string>(15, "FFF0")));
  ASSERT_EQ(read.result.status, Status::Success);
  // Each entry is the glyph's index in the store and its number of rows. Index 3 is the glyph with
  // two BITMAP lines, and the 13th row of index 1 is its SWIDTH line.
  EXPECT_EQ(read.result.longGlyphs, (std::vector<LongGlyph>{{1, 13}, {2, 40}, {4, 15}}));
}

TEST(WindowBdfReader, BandBytesNeverHaveLowBitsInTheLowerBand) {
  const ReadOutcome outcome = ReadFont(Glyph("2121", std::vector<std::string>(12, "FFFF")) +
                                       Glyph("22", std::vector<std::string>(12, "FF"), "6 12 0 0"));
  for (uint32_t i = 0; i < outcome.store.Count(); ++i) {
    for (uint8_t byte : outcome.store.Element(i).lowerBand) {
      // Rows 8 to 11 use bits 7 to 4, so the low half of each lower byte has to stay 0.
      EXPECT_EQ(byte & 0x0F, 0);
    }
  }
}

// Lines that are not a glyph of their own: what the working record carries over.
TEST(WindowBdfReader, WorkingRecordCarriesOverBetweenGlyphs) {
  // Half-width with a double-byte code, and rows that leave ink: FFF0 shifted by 8 keeps F000 in
  // the low 16 bits, columns 0 to 3. Neither the width class nor the bands are at their initial
  // values, so a reset between glyphs would show below.
  const std::string first = Glyph("2121", BlankRows("FFF0"), "6 12 0 -2");
  // No BITMAP and no BBX: bands and width class of the glyph before.
  const std::string second = "STARTCHAR 2122\nENCODING 1\nENDCHAR\n";
  // "bitmap" and "BITMAP " are no BITMAP lines: the rows are ignored.
  const std::string third = "STARTCHAR 2123\nbitmap\n0000\nENDCHAR\nSTARTCHAR 2124\nBITMAP \n0000\n"
                            "ENDCHAR\n";
  const ReadOutcome outcome = ReadFont(first + second + third);
  ASSERT_EQ(outcome.result.status, Status::Success);
  ASSERT_EQ(JisCodes(outcome.store), (std::vector<int32_t>{0x2121, 0x2122, 0x2123, 0x2124}));
  for (uint32_t i = 1; i < 4; ++i) {
    EXPECT_EQ(outcome.store.Element(i).upperBand, outcome.store.Element(0).upperBand) << i;
    EXPECT_EQ(outcome.store.Element(i).lowerBand, outcome.store.Element(0).lowerBand) << i;
    EXPECT_EQ(outcome.store.Element(i).halfWidth, 1) << i;
  }
}

TEST(WindowBdfReader, FileWithoutBbxLinesIsFullWidth) {
  // Without any BBX line the rows are taken as full-width and not shifted, so 8000 lights column
  // 0.
  const ReadOutcome outcome =
      ReadFont("STARTCHAR 21\nBITMAP\n8000\nENDCHAR\nSTARTCHAR 22\nBITMAP\n80\nENDCHAR\n");
  ASSERT_EQ(outcome.store.Count(), 2u);
  EXPECT_EQ(outcome.store.Element(0).halfWidth, 0);
  EXPECT_EQ(outcome.store.Element(0).upperBand[0], 0x80);
  EXPECT_EQ(outcome.store.Element(1).upperBand[0], 0); // "80" as a full-width row: column 8
  EXPECT_EQ(outcome.store.Element(1).upperBand[8], 0x80);
}

TEST(WindowBdfReader, EndcharLinesStoreWhateverTheWorkingRecordHolds) {
  // Before any STARTCHAR and BITMAP: code -1 and blank bands.
  const ReadOutcome early = ReadFont("ENDCHAR\n" + Glyph("2121", BlankRows("8000")) + "ENDCHAR\n");
  ASSERT_EQ(early.result.status, Status::Success);
  // The last ENDCHAR stores the same record once more. Only a STARTCHAR line has its code checked
  // against the one before, so the repeated 0x2121 is no error.
  ASSERT_EQ(JisCodes(early.store), (std::vector<int32_t>{-1, 0x2121, 0x2121}));
  EXPECT_EQ(early.store.Element(0).SjisCode(), -1);
  EXPECT_EQ(early.store.Element(0).upperBand, kZeroBand);
  EXPECT_EQ(early.store.Element(0).lowerBand, kZeroBand);
  EXPECT_EQ(early.store.Element(2), early.store.Element(1));
}

TEST(WindowBdfReader, LineEndsAndLineLengthsDoNotChangeWhatIsRead) {
  std::string font = Glyph("2121", BlankRows("8010")) + Glyph("3021", BlankRows("0FF0"));
  const ReadOutcome plain = ReadFont(font);
  std::string crlf;
  for (char c : font) {
    crlf += c == '\n' ? "\r\n" : std::string(1, c);
  }
  const ReadOutcome withCrLf = ReadFont(crlf);
  // Done after the CR LF copy is made and the plain font is read, so that both of those still have
  // the last line feed.
  font.pop_back(); // the last ENDCHAR without a line feed
  const ReadOutcome withoutLastFeed = ReadFont(font);
  ASSERT_EQ(plain.store.Count(), 2u);
  for (const ReadOutcome *other : {&withCrLf, &withoutLastFeed}) {
    ASSERT_EQ(other->result.status, Status::Success);
    ASSERT_EQ(other->store.Count(), 2u);
    EXPECT_EQ(other->store.Element(0), plain.store.Element(0));
    EXPECT_EQ(other->store.Element(1), plain.store.Element(1));
  }
}

TEST(WindowBdfReader, LongLineIsReadInPiecesOfItsOwn) {
  // The second piece of the 518-character line is "ENDCHAR" by itself.
  const std::string line = std::string(511, 'x') + "ENDCHAR";
  // ENDCHAR is recognized only if the line is split after exactly 511 characters. There is no
  // BITMAP line, so the piece of x characters is not taken as a row.
  const ReadOutcome outcome = ReadFont("STARTCHAR 2121\n" + line + "\n");
  ASSERT_EQ(outcome.result.status, Status::Success);
  EXPECT_EQ(JisCodes(outcome.store), (std::vector<int32_t>{0x2121}));
}

TEST(WindowBdfReader, ZeroCharacterEndsTheLine) {
  // The s suffix keeps the text after the zero character in the string; a plain literal would end
  // there. ENDCHAR has to match the whole line, so it counts only if the line ends at the zero.
  const ReadOutcome outcome = ReadFont("STARTCHAR 2121\nENDCHAR\0 and more\n"s);
  EXPECT_EQ(JisCodes(outcome.store), (std::vector<int32_t>{0x2121}));
}

TEST(WindowBdfReader, GlyphIsStoredUnderItsStartcharCode) {
  // ENCODING 12321 is 0x3021, a different code from the 0x2121 of STARTCHAR, so the result shows
  // which of the two is used.
  const ReadOutcome outcome = ReadFont("STARTCHAR 2121\nENCODING 12321\nENDCHAR\n");
  EXPECT_EQ(JisCodes(outcome.store), (std::vector<int32_t>{0x2121}));
}

TEST(WindowBdfReader, OffsetsOfBbxAreNotUsed) {
  // 8421 lights columns 0, 5 and 10, an uneven pattern that would come out differently if the
  // offsets moved it.
  const ReadOutcome a = ReadFont(Glyph("2121", BlankRows("8421"), "12 12 0 -2"));
  const ReadOutcome b = ReadFont(Glyph("2121", BlankRows("8421"), "12 12 5 5"));
  ASSERT_EQ(a.store.Count(), 1u);
  ASSERT_EQ(b.store.Count(), 1u);
  EXPECT_EQ(a.store.Element(0), b.store.Element(0));
}

// Whole fonts and how the read ends: the status and the codes left in the store.
// A BBX line's unreadable numbers keep what the BBX line before gave.
const std::string kBbxKeepsEarlierValues = "STARTCHAR 21\nBBX 12 12\nENDCHAR\nSTARTCHAR 22\nBBX 6\n"
                                           "ENDCHAR\nSTARTCHAR 23\nBBX x 12\nENDCHAR\n";

// The codes are those in the store after the read. When it ends in an error they are the glyphs
// finished before the offending line, whose own glyph is left out.
struct OutcomeCase {
  const char *name;
  std::string font;
  Status status;
  std::vector<int32_t> codes;
};

// Reading "21g" stops at g and gives 0x21. 100002122 loses its ninth digit and leaves 0x2122. A
// number past 64 bits ends as ffffffff, which is -1 as a signed 32-bit code and so not above 0x21.
// Width and height match neither size until a BBX line sets them, so a first BBX without both
// numbers is a wrong size, while "BBX 6" after "BBX 12 12" is 6x12. 4294967308 is 2^32 + 12 and
// counts as 12.
const OutcomeCase kOutcomeCases[] = {
    {"empty file", "", Status::Success, {}},
    {"first code 0", Glyph("0", BlankRows("00"), "6 12 0 -2"), Status::Success, {0}},
    {"same code twice",
     Glyph("2121", BlankRows()) + Glyph("2121", BlankRows()),
     Status::NotAscending,
     {0x2121}},
    {"descending",
     Glyph("2122", BlankRows()) + Glyph("2121", BlankRows()),
     Status::NotAscending,
     {0x2122}},
    {"name without hexadecimal digits",
     Glyph("21", BlankRows()) + Glyph("uni3000", BlankRows()),
     Status::NotAscending,
     {0x21}},
    {"no name", Glyph("21", BlankRows()) + "STARTCHAR\nENDCHAR\n", Status::NotAscending, {0x21}},
    {"name begins with digits",
     Glyph("21g", BlankRows()) + Glyph("a1", BlankRows()),
     Status::Success,
     {0x21, 0xA1}},
    {"no blank after STARTCHAR", "STARTCHAR2121\nENDCHAR\n", Status::Success, {0x2121}},
    {"code with bit 31 is negative", Glyph("80000000", BlankRows()), Status::NotAscending, {}},
    {"code past 32 bits keeps its low 32 bits",
     Glyph("21", BlankRows()) + Glyph("100002122", BlankRows()),
     Status::Success,
     {0x21, 0x2122}},
    {"code past 64 bits saturates to ffffffff",
     Glyph("21", BlankRows()) + Glyph("12345678901234567", BlankRows()),
     Status::NotAscending,
     {0x21}},
    {"BBX 8 12",
     Glyph("21", BlankRows()) + Glyph("22", BlankRows(), "8 12 0 -2"),
     Status::WrongSize,
     {0x21}},
    {"BBX 12 16", Glyph("21", BlankRows(), "12 16 0 -2"), Status::WrongSize, {}},
    {"BBX 6 11", Glyph("21", BlankRows(), "6 11 0 -2"), Status::WrongSize, {}},
    {"BBX without numbers first", "STARTCHAR 21\nBBX\nENDCHAR\n", Status::WrongSize, {}},
    {"BBX without height first", "STARTCHAR 21\nBBX 12\nENDCHAR\n", Status::WrongSize, {}},
    {"BBX numbers keep earlier values",
     kBbxKeepsEarlierValues,
     Status::Success,
     {0x21, 0x22, 0x23}},
    {"BBX width wraps to 12",
     "STARTCHAR 21\nBBX 4294967308 12\nENDCHAR\n",
     Status::Success,
     {0x21}},
};

TEST(WindowBdfReader, ReadEndsWithTheRightStatusAndStore) {
  for (const OutcomeCase &c : kOutcomeCases) {
    const ReadOutcome outcome = ReadFont(c.font);
    // EXPECT rather than ASSERT, so one failing case does not keep the later ones from running.
    EXPECT_EQ(outcome.result.status, c.status) << c.name;
    EXPECT_EQ(JisCodes(outcome.store), c.codes) << c.name;
  }
}

TEST(WindowBdfReader, BbxWithMissingNumbersKeepsTheWidthClass) {
  const ReadOutcome outcome = ReadFont(kBbxKeepsEarlierValues);
  ASSERT_EQ(outcome.store.Count(), 3u);
  EXPECT_EQ(outcome.store.Element(0).halfWidth, 0);
  EXPECT_EQ(outcome.store.Element(1).halfWidth, 1); // BBX 6 with the height 12 from before
  // Reading "BBX x 12" stops at x before the 12 is reached, so width 6 and height 12 both stay
  // from the line before.
  EXPECT_EQ(outcome.store.Element(2).halfWidth, 1);
}

TEST(WindowBdfReader, StoreIsEmptiedBeforeReading) {
  GlyphSet store;
  // One record is put in beforehand, as a store that starts empty could not show that the reader
  // clears it.
  store = SetOf({GlyphRecord{}});
  FilePtr file = StreamOf("");
  EXPECT_TRUE(ReadWindowBdf(file.get(), store).Succeeded());
  EXPECT_EQ(store.Count(), 0u);
}

TEST(WindowBdfReader, ReadErrorIsReportedNotSuccess) {
  GlyphSet store;
  store = SetOf({GlyphRecord{}});
  // On POSIX systems a directory can be opened for reading, but reading from it fails, which gives
  // a read error on the first line.
  FilePtr directory(std::fopen(FONTREL_TEST_FONT_DIR, "r"));
  ASSERT_NE(directory, nullptr);
  const WindowBdfResult result = ReadWindowBdf(directory.get(), store);
  EXPECT_EQ(result.status, Status::ReadError);
  EXPECT_STREQ(result.Message(), kBdfReadErrorMessage);
  // The record put in before is gone: the store is emptied even when nothing can be read.
  EXPECT_EQ(store.Count(), 0u);
}

TEST(WindowBdfReader, ReadErrorInTheMiddleKeepsTheGlyphsBeforeIt) {
  GlyphSet store;
  // The stream fails after 0x2123 has begun but before its ENDCHAR, so that glyph is not stored
  // and the two finished ones stay.
  FilePtr file = StreamFailingAfter(Glyph("2121", BlankRows()) + Glyph("2122", BlankRows()) +
                                    "STARTCHAR 2123\nBITMAP\n");
  EXPECT_EQ(ReadWindowBdf(file.get(), store).status, Status::ReadError);
  EXPECT_EQ(JisCodes(ClassicRecords(store)), (std::vector<int32_t>{0x2121, 0x2122}));
}

TEST(WindowBdfReader, MessagesAreTheUsersTexts) {
  // Success has to give an empty text and not a null pointer, which EXPECT_STREQ would tell apart.
  EXPECT_STREQ((WindowBdfResult{Status::Success, {}}).Message(), "");
  EXPECT_STREQ((WindowBdfResult{Status::NotAscending, {}}).Message(),
               "エラー: 配置が昇順ではありません。");
  EXPECT_STREQ((WindowBdfResult{Status::WrongSize, {}}).Message(),
               "エラー: 12x12 / 6x12 等幅フォントではありません");
}

// The Shinonome fonts this tool is for.
TEST(WindowBdfReaderOnRealFonts, FullWidthFontHasAllItsGlyphs) {
  FilePtr file(std::fopen(TestFontPath("shnmk12.bdf").c_str(), "r"));
  ASSERT_NE(file, nullptr);
  GlyphSet store;
  ASSERT_TRUE(ReadWindowBdf(file.get(), store).Succeeded());
  // JIS X 0208 has 6879 characters, so the font covers the whole set, beginning with 0x2121.
  ASSERT_EQ(store.Count(), 6879u);
  EXPECT_EQ(RecordOf(store.Glyph(0)).jisCode, 0x2121);
  for (uint32_t i = 0; i < store.Count(); ++i) {
    // ASSERT stops at the first wrong glyph instead of reporting thousands.
    ASSERT_EQ(RecordOf(store.Glyph(i)).halfWidth, 0);
    // The reader has to give each record the Shift_JIS code that belongs to its own JIS code, not
    // one left from the glyph before.
    ASSERT_EQ(RecordOf(store.Glyph(i)).SjisCode(), JisToSjis(RecordOf(store.Glyph(i)).jisCode));
  }
}

TEST(WindowBdfReaderOnRealFonts, HalfWidthFontHasAllItsGlyphs) {
  FilePtr file(std::fopen(TestFontPath("shnm6x12r.bdf").c_str(), "r"));
  ASSERT_NE(file, nullptr);
  GlyphSet store;
  ASSERT_TRUE(ReadWindowBdf(file.get(), store).Succeeded());
  ASSERT_EQ(store.Count(), 256u);
  for (uint32_t i = 0; i < store.Count(); ++i) {
    // 256 glyphs whose index equals their code: 0 to 255 without a gap. The first is code 0, which
    // the order check therefore has to accept.
    ASSERT_EQ(RecordOf(store.Glyph(i)).jisCode, static_cast<int32_t>(i));
    ASSERT_EQ(RecordOf(store.Glyph(i)).halfWidth, 1);
  }
}

} // namespace
