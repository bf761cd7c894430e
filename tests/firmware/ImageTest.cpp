// Storage images: text drawn from one through the read callback and from memory, what opening
// says of a header, and damaged images, which must be read only within their bytes and drawn only
// within the panel.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"
#include "support/ImageBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every glyph of the Shinonome 12-dot fonts with the Shift_JIS table, made once.
const std::vector<uint8_t> &Shinonome12() {
  // The static keeps the bytes alive for images opened straight on their memory. The tests share
  // them, so a test that damages an image changes a copy.
  static const std::vector<uint8_t> bytes =
      ImageOfFonts({"--shift-jis", "--font", TestFontPath("shnmk12.bdf"), "--font",
                    TestFontPath("shnm6x12r.bdf")});
  return bytes;
}

// Places of four-byte header fields: the image's length, then where the top table, the block
// records and the Shift_JIS table begin. The last is 0 in an image without that table.
constexpr std::size_t kLength = 12;
constexpr std::size_t kTopAt = 16;
constexpr std::size_t kRecordsAt = 20;
constexpr std::size_t kShiftJisAt = 28;
// A record is 16 bytes of bits, one for each of the block's 128 codes, 8 bytes of group counts,
// the four-byte offset of the first glyph, the width and the slot size: 16 + 8 + 4 + 1 + 1 = 30.
constexpr std::size_t kRecordBytes = 30;
// Within a record: the first glyph's offset, the width, the slot's bytes.
constexpr std::size_t kFirstAt = 24;
constexpr std::size_t kWidth = 28;
constexpr std::size_t kSlot = 29;

// Where the block record of a code's block of 128 begins.
std::size_t RecordOf(const std::vector<uint8_t> &image, uint16_t code) {
  // The top table has two bytes a block: 0x4E9C / 128 is 157, so its entry is at byte 314. Entries
  // number the records from 1, hence the entry - 1 below; a code whose entry is 0 must not be
  // passed, as the subtraction would wrap.
  const uint32_t entry = Little(image, Little(image, kTopAt, 4) + 2u * (code / 128), 2);
  return Little(image, kRecordsAt, 4) + (entry - 1) * kRecordBytes;
}

int16_t DrawImage(GuardedPanel &panel, const fontrel_image &image, int x, int y,
                  const std::string &text) {
  return fontrel_image_draw_utf8(&panel.Panel(), &image, static_cast<int16_t>(x),
                                 static_cast<int16_t>(y), text.data(),
                                 static_cast<uint16_t>(text.size()), FONTREL_SET);
}

// A, 亜, ｱ; あ, 漢 and the snowman, which neither font has, on the next line.
const std::string kText = "A亜ｱ\nあ漢☃";

// The pen moves by each glyph's width: A is 6 wide, so 亜 stands at 3 + 6 = 9 and ｱ at 9 + 12 = 21.
// The newline goes back to x 3 and 12 rows down. Glyphs are named by their fonts' own codes, JIS
// or single-byte, not by Unicode.
ExpectedPanel ExpectedText() {
  ExpectedPanel expected(128, 64);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 3, 5);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3021), 9, 5);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0xB1), 21, 5);
  PutGlyph(expected, GlyphOf("shnmk12", 0x2422), 3, 17);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3441), 15, 17);
  PutBox(expected, 12, 27, 17);
  return expected;
}

TEST(Image, TextThroughTheCallbackAndFromMemoryIsTheFontsGlyphs) {
  WatchedImage storage(Shinonome12());
  fontrel_image image;
  ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN);
  // Forgets the reads made by opening, so that the count below is of drawing alone.
  storage.Clear();
  GuardedPanel panel(128, 64);
  // 39 is the right end of the second line: 3 + 12 + 12 + 12, the box for the missing snowman
  // included.
  EXPECT_EQ(DrawImage(panel, image, 3, 5, kText), 39);
  EXPECT_EQ(panel.Bytes(), ExpectedText().Bytes()) << PanelPicture(panel.Bytes(), 128, 64);
  // Three reads a glyph; the snowman's block holds ★ and ☆ but not it, which its record shows.
  EXPECT_EQ(storage.Reads().size(), 5u * 3 + 2);
  EXPECT_EQ(storage.StrayReads(), 0);

  fontrel_image mapped;
  ASSERT_EQ(fontrel_image_open_memory(&mapped, Shinonome12().data(),
                                      static_cast<uint32_t>(Shinonome12().size())),
            FONTREL_IMAGE_OPEN);
  GuardedPanel fromMemory(128, 64);
  EXPECT_EQ(DrawImage(fromMemory, mapped, 3, 5, kText), 39);
  EXPECT_EQ(fromMemory.Bytes(), panel.Bytes());
  GuardedPanel fromProgramMemory(128, 64);
  EXPECT_EQ(fontrel_image_draw_utf8_P(&fromProgramMemory.Panel(), &mapped, 3, 5, kText.data(),
                                      static_cast<uint16_t>(kText.size()), FONTREL_SET),
            39);
  EXPECT_EQ(fromProgramMemory.Bytes(), panel.Bytes());
}

// "ABｱ", a newline, "あ漢"; an image without the table draws the double-byte codes as boxes.
const std::string kShiftJis = "AB\xB1\n\x82\xA0\x8A\xBF";

TEST(Image, ShiftJisTextThroughTheImagesTable) {
  ExpectedPanel expected(128, 64);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x41), 3, 5);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0x42), 9, 5);
  PutGlyph(expected, GlyphOf("shnm6x12r", 0xB1), 15, 5);
  PutGlyph(expected, GlyphOf("shnmk12", 0x2422), 3, 17);
  PutGlyph(expected, GlyphOf("shnmk12", 0x3441), 15, 17);
  // Single bytes are found without the table, through the block index. The double-byte codes
  // become boxes 12 wide, as wide as the glyphs they replace, so both pictures end at 3 + 12 + 12
  // = 27.
  ExpectedPanel withoutTable(128, 64);
  PutGlyph(withoutTable, GlyphOf("shnm6x12r", 0x41), 3, 5);
  PutGlyph(withoutTable, GlyphOf("shnm6x12r", 0x42), 9, 5);
  PutGlyph(withoutTable, GlyphOf("shnm6x12r", 0xB1), 15, 5);
  PutBox(withoutTable, 12, 3, 17);
  PutBox(withoutTable, 12, 15, 17);
  std::vector<uint8_t> noTable = ImageOfFonts(
      {"--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf")});
  EXPECT_EQ(Little(noTable, kShiftJisAt, 4), 0u);
  for (const auto &[bytes, picture] :
       {std::pair<const std::vector<uint8_t> *, ExpectedPanel *>{&Shinonome12(), &expected},
        {&noTable, &withoutTable}}) {
    WatchedImage storage(*bytes);
    fontrel_image image;
    ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN);
    GuardedPanel panel(128, 64);
    EXPECT_EQ(fontrel_image_draw_sjis(&panel.Panel(), &image, 3, 5, kShiftJis.data(),
                                      static_cast<uint16_t>(kShiftJis.size()), FONTREL_SET),
              27);
    EXPECT_EQ(panel.Bytes(), picture->Bytes()) << PanelPicture(panel.Bytes(), 128, 64);
    GuardedPanel fromProgramMemory(128, 64);
    fontrel_image_draw_sjis_P(&fromProgramMemory.Panel(), &image, 3, 5, kShiftJis.data(),
                              static_cast<uint16_t>(kShiftJis.size()), FONTREL_SET);
    EXPECT_EQ(fromProgramMemory.Bytes(), panel.Bytes());
    EXPECT_EQ(storage.StrayReads(), 0);
  }
}

// With a cache, a glyph of the block last read takes one read, its own; the picture is the same.
TEST(Image, ACacheSavesTheIndexReadsOfTheBlockLastRead) {
  WatchedImage storage(Shinonome12());
  fontrel_image image;
  ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN);
  fontrel_image_cache cache;
  // A value other than 0, so that the check after fontrel_image_use_cache shows that the call
  // itself empties the cache.
  cache.block = 77;
  fontrel_image_use_cache(&image, &cache);
  EXPECT_EQ(cache.block, 0u);
  storage.Clear();
  GuardedPanel panel(128, 64);
  EXPECT_EQ(DrawImage(panel, image, 3, 5, kText), 39);
  EXPECT_EQ(panel.Bytes(), ExpectedText().Bytes()) << PanelPicture(panel.Bytes(), 128, 64);
  // A, 亜 and ｱ each in a block of its own; あ and 漢 too; the snowman's block found to lack it.
  EXPECT_EQ(storage.Reads().size(), 5u * 3 + 2);
  storage.Clear();
  const std::string kana = "あいうえお";
  GuardedPanel kanaPanel(128, 64);
  DrawImage(kanaPanel, image, 0, 0, kana);
  // The five kana lie in one block, U+3000 to U+307F, which is not the snowman's, the last one
  // read. So the first kana reads the two-byte top entry and the 30-byte record, and then each
  // glyph costs only its own 24 bytes: 12 by 12 dots, two bytes to a row or to a column.
  EXPECT_EQ(storage.Reads(), (std::vector<int>{2, 30, 24, 24, 24, 24, 24}));
  // Opened again, the image has no cache until given one.
  ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN);
  storage.Clear();
  DrawImage(kanaPanel, image, 0, 0, kana);
  EXPECT_EQ(storage.Reads().size(), 5u * 3);
  EXPECT_EQ(storage.StrayReads(), 0);
}

TEST(Image, RunsOfTextAreThePixelsTheTextDraws) {
  fontrel_image image;
  ASSERT_EQ(fontrel_image_open_memory(&image, Shinonome12().data(),
                                      static_cast<uint32_t>(Shinonome12().size())),
            FONTREL_IMAGE_OPEN);
  ExpectedPanel drawn(128, 64);
  // The braces set to zero whatever fields are not assigned below.
  fontrel_runs runs{};
  // Only a lambda without captures converts to a C function pointer, so the panel to draw on comes
  // through context. A run is length pixels to the right from x, all in row y.
  runs.run = [](void *context, int16_t x, int16_t y, uint8_t length) {
    for (int i = 0; i < length; ++i) {
      static_cast<ExpectedPanel *>(context)->Put(x + i, y, true);
    }
  };
  runs.context = &drawn;
  runs.right = 128;
  runs.bottom = 64;
  EXPECT_EQ(fontrel_image_runs_utf8(&runs, &image, 3, 5, kText.data(),
                                    static_cast<uint16_t>(kText.size())),
            39);
  EXPECT_EQ(drawn.Bytes(), ExpectedText().Bytes());
}

// Returning 0 tells the library that the read failed.
uint8_t FailingRead(void *, uint32_t, uint8_t *, uint8_t) { return 0; }

// Each header fault, and the answer; an image that is not opened draws nothing and reads nothing.
TEST(Image, OpeningSaysWhyAnImageCannotBeDrawnFrom) {
  // Each change edits one thing in a whole image, so the status is the answer to that alone. The
  // edits show the header's other fields: byte 3 is in the magic, 4 is the version, 5 the height,
  // 6 the layout, 7 must be 0, two bytes at 10 count the blocks, and four at 24 say where the
  // glyphs begin.
  const struct {
    const char *name;
    std::function<void(std::vector<uint8_t> &)> change;
    int64_t length; // given to open; -1: the bytes' own
    uint8_t status;
  } cases[] = {
      {"whole", [](std::vector<uint8_t> &) {}, -1, FONTREL_IMAGE_OPEN},
      {"shorter than a header", [](std::vector<uint8_t> &) {}, 27, FONTREL_IMAGE_NO_IMAGE},
      {"another magic", [](std::vector<uint8_t> &b) { b[3] = 'X'; }, -1, FONTREL_IMAGE_NO_IMAGE},
      {"another version", [](std::vector<uint8_t> &b) { b[4] = 2; }, -1, FONTREL_IMAGE_NO_IMAGE},
      {"another layout", [](std::vector<uint8_t> &b) { b[6] = (FONTREL_LAYOUT + 1) % 4; }, -1,
       FONTREL_IMAGE_OTHER_LAYOUT},
      {"truncated", [](std::vector<uint8_t> &b) { b.resize(b.size() - 1); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"no height", [](std::vector<uint8_t> &b) { b[5] = 0; }, -1, FONTREL_IMAGE_DAMAGED},
      {"too tall", [](std::vector<uint8_t> &b) { b[5] = FONTREL_MAX_HEIGHT + 1; }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"not zero", [](std::vector<uint8_t> &b) { b[7] = 1; }, -1, FONTREL_IMAGE_DAMAGED},
      {"more blocks than the records' room",
       [](std::vector<uint8_t> &b) { PutLittle(b, 10, Little(b, 10, 2) + 500, 2); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"top table past the end",
       [](std::vector<uint8_t> &b) { PutLittle(b, kTopAt, Little(b, kLength, 4) - 1000, 4); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"top table in the header", [](std::vector<uint8_t> &b) { PutLittle(b, kTopAt, 4, 4); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"records past the end",
       [](std::vector<uint8_t> &b) { PutLittle(b, kRecordsAt, 0xFFFFFFF0u, 4); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"Shift_JIS table past the end",
       [](std::vector<uint8_t> &b) { PutLittle(b, kShiftJisAt, Little(b, kLength, 4) - 100, 4); },
       -1, FONTREL_IMAGE_DAMAGED},
      {"glyphs past the end",
       [](std::vector<uint8_t> &b) { PutLittle(b, 24, Little(b, kLength, 4) + 1, 4); }, -1,
       FONTREL_IMAGE_DAMAGED},
      {"longer than its storage",
       [](std::vector<uint8_t> &b) { PutLittle(b, kLength, 0xFFFFFFFFu, 4); }, -1,
       FONTREL_IMAGE_DAMAGED},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bytes = Shinonome12();
    c.change(bytes);
    WatchedImage storage(bytes);
    fontrel_image image;
    EXPECT_EQ(storage.Open(&image, c.length), c.status) << c.name;
    EXPECT_EQ(storage.StrayReads(), 0) << c.name;
    // The unchanged image is the control: it must open, and the checks for refused images do not
    // apply to it.
    if (c.status == FONTREL_IMAGE_OPEN) {
      continue;
    }
    storage.Clear();
    GuardedPanel panel(128, 64);
    // Drawn on purpose although opening failed: a refused image must still be left in a state that
    // drawing can take and do nothing with.
    DrawImage(panel, image, 3, 5, kText);
    EXPECT_EQ(panel.Bytes(), std::vector<uint8_t>(PanelBytes(128, 64))) << c.name;
    EXPECT_TRUE(storage.Reads().empty()) << c.name;
  }
  fontrel_image image;
  // A length of 1000 is more than a header needs, so the answer cannot come from shortness.
  EXPECT_EQ(fontrel_image_open(&image, FailingRead, nullptr, 0, 1000), FONTREL_IMAGE_UNREADABLE);
}

// An index or glyphs damaged past what the header shows: whatever is drawn, nothing is read
// outside the image, and nothing written outside the panel.
TEST(Image, DamagedIndexAndGlyphsAreReadOnlyWithinTheImage) {
  // Ａ (U+FF21) and ｱ (U+FF71) share a block of mixed widths, whose slots begin with their widths.
  const std::string text = "AｱＡ亜あ漢字\n熙｡~";
  // One code from each kind of block: in 亜's the record gives one width for all the glyphs, in Ａ's
  // each slot gives its own.
  const uint16_t kanji = 0x4E9C;
  const uint16_t mixed = 0xFF21;
  // These changes must get past the checks made on opening, so that the damage is first met while
  // drawing.
  const struct {
    const char *name;
    std::function<void(std::vector<uint8_t> &)> change;
  } cases[] = {
      {"truncated, the header made to agree",
       [](std::vector<uint8_t> &b) {
         b.resize(b.size() / 2);
         // Opening refuses an image whose header claims more bytes than there are. With the length
         // rewritten it opens, and whatever the index places in the lost half is now past the end.
         PutLittle(b, kLength, static_cast<uint32_t>(b.size()), 4);
       }},
      {"fewer blocks than the index names",
       [](std::vector<uint8_t> &b) { PutLittle(b, 10, Little(b, 10, 2) / 2, 2); }},
      {"a top entry past the records",
       [](std::vector<uint8_t> &b) {
         // 0xFFFF names record 65535, which would begin 65534 * 30 = 1966020 bytes after the
         // first.
         PutLittle(b, Little(b, kTopAt, 4) + 2 * (0x4E9C / 128), 0xFFFF, 2);
       }},
      {"a block's glyphs past the end",
       [&](std::vector<uint8_t> &b) {
         // Thirty bytes hold one 24-byte slot, so the block's later glyphs run over the end.
         PutLittle(b, RecordOf(b, kanji) + kFirstAt, static_cast<uint32_t>(b.size() - 30), 4);
       }},
      {"a block's glyphs at the end of 32 bits",
       [&](std::vector<uint8_t> &b) {
         // Added in 32 bits, 0xFFFFFFF0 + 24 wraps to 8, which looks like a place inside the
         // image; a bounds check has to hold against that.
         PutLittle(b, RecordOf(b, kanji) + kFirstAt, 0xFFFFFFF0u, 4);
       }},
      {"blocks out of order",
       [](std::vector<uint8_t> &b) {
         const std::size_t top = Little(b, kTopAt, 4);
         const uint32_t first = Little(b, top, 2);
         // Exchanges the entries of block 0, which holds A, and block 157, which holds 亜. Both
         // still name real records, but each code now meets the other block's bits and widths.
         PutLittle(b, top, Little(b, top + 2 * (0x4E9C / 128), 2), 2);
         PutLittle(b, top + 2 * (0x4E9C / 128), first, 2);
       }},
      {"glyph offsets out of order",
       [&](std::vector<uint8_t> &b) {
         // Saved before it is overwritten. After the exchange the mixed block takes its width
         // bytes out of kanji pixels.
         const uint32_t kanjiFirst = Little(b, RecordOf(b, kanji) + kFirstAt, 4);
         PutLittle(b, RecordOf(b, kanji) + kFirstAt, Little(b, RecordOf(b, mixed) + kFirstAt, 4),
                   4);
         PutLittle(b, RecordOf(b, mixed) + kFirstAt, kanjiFirst, 4);
       }},
      {"a width wider than the library draws",
       [&](std::vector<uint8_t> &b) { b[RecordOf(b, kanji) + kWidth] = 200; }},
      {"a slot larger than a glyph",
       [&](std::vector<uint8_t> &b) { b[RecordOf(b, kanji) + kSlot] = 255; }},
      {"mixed widths in empty slots",
       [&](std::vector<uint8_t> &b) {
         // A width of 0 sends the reader to the slot for the width, and a slot of 0 bytes has no
         // room for one.
         b[RecordOf(b, kanji) + kWidth] = 0;
         b[RecordOf(b, kanji) + kSlot] = 0;
       }},
      {"a slot's width byte too wide",
       [&](std::vector<uint8_t> &b) { b[Little(b, RecordOf(b, mixed) + kFirstAt, 4)] = 200; }},
      {"a group's count past the block's glyphs",
       [&](std::vector<uint8_t> &b) { b[RecordOf(b, kanji) + 16 + 7] = 255; }},
      {"a Shift_JIS entry past the end",
       [](std::vector<uint8_t> &b) {
         // 漢: JIS row 20 cell 33.
         const std::size_t entry = Little(b, kShiftJisAt, 4) + ((20 - 1) * 94 + 33 - 1) * 4;
         // An entry is a three-byte position and a width byte. 漢 is entry 19 * 94 + 32 = 1818, at
         // byte 7272 of the table. Only the Shift_JIS text below, where 漢 is 8A BF, goes through
         // it.
         PutLittle(b, entry, 0xFFFFF0, 3);
       }},
      {"a Shift_JIS entry too wide",
       [](std::vector<uint8_t> &b) {
         b[Little(b, kShiftJisAt, 4) + ((20 - 1) * 94 + 33 - 1) * 4 + 3] = 33;
       }},
      {"every bit of a block set",
       [&](std::vector<uint8_t> &b) {
         // With all 128 bits set, codes the font lacks seem to have glyphs, and counting bits
         // leads to slots beyond the block's own.
         std::fill_n(b.begin() + static_cast<long>(RecordOf(b, kanji)), 16, 0xFF);
       }},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bytes = Shinonome12();
    c.change(bytes);
    WatchedImage storage(bytes);
    fontrel_image image;
    // If opening refused the image, drawing would do nothing and the case would prove nothing.
    ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN) << c.name;
    // Without a cache, then with one, whose record is as damaged.
    fontrel_image_cache cache;
    // The first position is inside the panel, the second is cut by the left and bottom edges, the
    // third by the right and top, so clipping is tried together with the damage.
    for (const auto &[x, y] : {std::pair<int, int>{3, 5}, {-7, 58}, {120, -6}}) {
      // Only the third position has a negative y and so gets the cache. The call empties it, which
      // is why it may be declared without a value.
      fontrel_image_use_cache(&image, y < 0 ? &cache : nullptr);
      storage.Clear();
      GuardedPanel panel(128, 64);
      DrawImage(panel, image, x, y, text);
      fontrel_image_draw_sjis(&panel.Panel(), &image, static_cast<int16_t>(x),
                              static_cast<int16_t>(y + 12), kShiftJis.data(),
                              static_cast<uint16_t>(kShiftJis.size()), FONTREL_SET);
      EXPECT_TRUE(panel.GuardsIntact()) << c.name;
      // The UTF-8 text has 11 characters and the Shift_JIS text 6, newlines counted, at no more
      // than three reads each: damage must not make the search read on.
      EXPECT_LE(storage.Reads().size(), 3u * 11 + 3u * 6) << c.name;
    }
    EXPECT_EQ(storage.StrayReads(), 0) << c.name;
  }
}

} // namespace
