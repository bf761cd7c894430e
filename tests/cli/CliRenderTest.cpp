// fontrel-cli render: a sentence as the panel shows it, as text, page buffer and picture, each
// against the BDF's own pixels placed by the test.
#include "support/BdfText.h"
#include "support/CharacterBytes.h"
#include "support/CliRunner.h"
#include "support/PngDecode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Runs the command-line tool on bitmap fonts and compares what it draws with a panel worked out
// here from the same fonts. ExpectedRows finds the characters by JIS code and hands their glyphs
// to PanelRows, which sets the pixels as strings of '#' and '.'; Render runs the tool with the
// same two fonts and a start position. Text output is compared with those strings as it is, page
// buffers and pictures pixel by pixel. The two constants are the panel the tests expect when they
// pass no --display, so they must follow the tool's default.
constexpr int kWidth = 128;
constexpr int kHeight = 64;

// The JIS code (or single byte) of a Unicode value, by way of EUC-JP: JIS with the high bits
// set, half-width katakana after 8E.
int32_t JisOf(char32_t unicode) {
  const std::string bytes = CharacterBytes("EUC-JP", unicode);
  const auto first = static_cast<uint8_t>(bytes.at(0));
  if (bytes.size() == 1) {
    return first;
  }
  const auto second = static_cast<uint8_t>(bytes.at(1));
  // 亜 is B0 A1 in EUC-JP and becomes 0x3021; half-width ｱ is 8E B1 and becomes the single byte
  // 0xB1, since 8E only announces the katakana.
  return first == 0x8E ? second : (first & 0x7F) << 8 | (second & 0x7F);
}

// The panel the test expects: each character's glyph side by side from (x, y), '#' lit; a newline
// goes down by the glyphs' height.
std::vector<std::string> PanelRows(const std::u32string &text,
                                   const std::map<char32_t, BdfGlyph> &glyphOf, int x, int y,
                                   int width = kWidth, int height = kHeight) {
  std::vector<std::string> rows(static_cast<std::size_t>(height),
                                std::string(static_cast<std::size_t>(width), '.'));
  int pen = x;
  for (const char32_t c : text) {
    if (c == U'\n') {
      pen = x;
      // The line height is taken from the first glyph in the map, so the map must not be empty
      // when the text has a newline, and its glyphs must share one height.
      y += static_cast<int>(glyphOf.begin()->second.rows.size());
      continue;
    }
    const BdfGlyph &glyph = glyphOf.at(c);
    for (int r = 0; r < static_cast<int>(glyph.rows.size()); ++r) {
      for (int col = 0; col < glyph.width; ++col) {
        // Clipping is by pixel, not by glyph: with y at -2 a glyph loses its top two rows and its
        // third lands on panel row 0. The tests against zero must come before the casts to an
        // unsigned index below.
        if (glyph.Ink(col, r) && pen + col >= 0 && pen + col < width && y + r >= 0 &&
            y + r < height) {
          rows[static_cast<std::size_t>(y + r)][static_cast<std::size_t>(pen + col)] = '#';
        }
      }
    }
    pen += glyph.width;
  }
  return rows;
}

// The panel of the Shinonome 12-dot fonts, their glyphs found by JIS code.
std::vector<std::string> ExpectedRows(const std::u32string &text, int x, int y, int width = kWidth,
                                      int height = kHeight) {
  std::map<int32_t, BdfGlyph> byJis;
  for (const char *font : {"shnmk12.bdf", "shnm6x12r.bdf"}) {
    for (const BdfGlyph &glyph : ParseBdfGlyphs(ReadFileBytes(TestFontPath(font)))) {
      // Both fonts share one map, as JisOf gives two-byte codes for one and single bytes for the
      // other. Where a code comes twice, emplace keeps the first glyph.
      byJis.emplace(glyph.code, glyph);
    }
  }
  std::map<char32_t, BdfGlyph> glyphOf;
  for (const char32_t c : text) {
    if (c != U'\n') {
      // at() throws for a character neither font holds, so a wrong test text fails the test
      // instead of leaving a gap in the expected panel. Newlines are kept out of the map, which
      // PanelRows relies on for its line height.
      glyphOf.emplace(c, byJis.at(JisOf(c)));
    }
  }
  return PanelRows(text, glyphOf, x, y, width, height);
}

// By default the text starts two rows above the panel, so the top edge cuts the first line. The
// extra options follow the default --at, and the text and the output name come last as the
// operands.
CliResult Render(const TempFolder &folder, const std::string &text, const std::string &out,
                 const std::vector<std::string> &extra = {}, const std::string &at = "3,-2") {
  std::vector<std::string> args = {
      "render", "--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf"),
      "--at",   at};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(text);
  args.push_back(out);
  return RunCli(args, folder.Path());
}

// The same sentence twice, as bytes for the command line and as code points for ExpectedRows;
// change both together. From x = 3 the nine full-width characters end at 111, so the third
// half-width katakana starts at 123 and loses its last column at the edge, 128.
const char *const kSentence = "日本語のテキスト、ｶﾀｶﾅとABC。\n表示は１２ドット";
const char32_t *const kSentence32 = U"日本語のテキスト、ｶﾀｶﾅとABC。\n表示は１２ドット";

TEST(CliRender, ASentenceAsTextPageBufferAndPicture) {
  TempFolder folder;
  const std::vector<std::string> expected = ExpectedRows(kSentence32, 3, -2);

  const CliResult text = Render(folder, kSentence, "-");
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(Lines(text.out), expected);

  ASSERT_EQ(Render(folder, kSentence, folder / "panel.bin").exitCode, 0);
  const std::string bytes = ReadFileBytes(folder / "panel.bin");
  ASSERT_EQ(bytes.size(), std::size_t{kWidth * kHeight / 8});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // A byte holds eight pixels of one column, the lowest bit on top: pixel (5, 10) is bit 2 of
      // byte 1 * 128 + 5 = 133.
      const bool lit =
          (static_cast<uint8_t>(bytes[static_cast<std::size_t>(y / 8 * kWidth + x)]) >> (y % 8) &
           1) != 0;
      ASSERT_EQ(lit, expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
          << x << "," << y;
    }
  }

  ASSERT_EQ(Render(folder, kSentence, folder / "panel.png", {"--scale", "3"}).exitCode, 0);
  const std::optional<RgbImage> image = DecodePng(folder / "panel.png");
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 3u * kWidth);
  ASSERT_EQ(image->height, 3u * kHeight);
  for (uint32_t y = 0; y < image->height; ++y) {
    for (uint32_t x = 0; x < image->width; ++x) {
      // At scale 3 a panel pixel is a 3x3 block, so image columns 0 to 2 all read panel column 0.
      const bool lit = expected[y / 3][x / 3] == '#';
      const RgbImage::Rgb expectedColour =
          lit ? RgbImage::Rgb{255, 255, 255} : RgbImage::Rgb{0, 0, 0};
      ASSERT_EQ(image->At(x, y), expectedColour) << x << "," << y;
    }
  }
}

// --layout writes the same picture into the .bin in each layout: the page buffer's pixels moved
// to where the layout's description puts them, every other bit (the unused bits of a row's last
// byte) zero. The width, 45, leaves three unused bits a row.
TEST(CliRender, EachLayoutIsThePagePictureRearranged) {
  struct Layout {
    const char *name;
    std::size_t bytes;
    std::function<std::pair<std::size_t, int>(int x, int y)> place; // byte and bit of (x, y)
  };
  // The size is made of constants, so the lambdas below that capture nothing can still use the
  // width.
  constexpr int width = 45;
  constexpr int height = 24;
  // 45 pixels need (45 + 7) / 8 = 6 whole bytes a row.
  const int stride = 6;
  // Pixel (10, 17) is in byte 2 * 45 + 10 = 100 in pages, at bit 1, or bit 6 in pages-msb. In rows
  // it is in byte 17 * 6 + 1 = 103, at bit 5, or bit 2 in rows-lsb. The sizes differ too: 135
  // bytes in pages, 144 in rows.
  const Layout layouts[] = {
      {"pages", width * height / 8,
       [](int x, int y) { return std::pair(y / 8 * width + x, y % 8); }},
      {"pages-msb", width * height / 8,
       [](int x, int y) { return std::pair(y / 8 * width + x, 7 - y % 8); }},
      {"rows", stride * height,
       [&](int x, int y) { return std::pair(y * stride + x / 8, 7 - x % 8); }},
      {"rows-lsb", stride * height,
       [&](int x, int y) { return std::pair(y * stride + x / 8, x % 8); }},
  };
  TempFolder folder;
  const std::vector<std::string> display = {"--display", "45x24"};
  // This run names no layout, and its bytes are the reference for the others. The test therefore
  // checks how the pixels are arranged, not whether the picture itself is right.
  ASSERT_EQ(Render(folder, kSentence, folder / "pages.bin", display, "-5,3").exitCode, 0);
  const std::string pages = ReadFileBytes(folder / "pages.bin");
  ASSERT_EQ(pages.size(), std::size_t{width * height / 8});
  const auto litInPages = [&](int x, int y) {
    return (static_cast<uint8_t>(pages[static_cast<std::size_t>(y / 8 * width + x)]) >> (y % 8) &
            1) != 0;
  };
  for (const Layout &layout : layouts) {
    std::vector<std::string> arguments = display;
    arguments.insert(arguments.end(), {"--layout", layout.name});
    const std::string out = folder / (std::string(layout.name) + ".bin");
    // For the layout "pages" this overwrites the reference file, which has already been read into
    // memory; that round shows that naming the layout gives the same bytes as leaving it out.
    ASSERT_EQ(Render(folder, kSentence, out, arguments, "-5,3").exitCode, 0) << layout.name;
    // Starting from zero bytes and setting just the lit pixels makes the whole-file comparison
    // cover the unused bits as well.
    std::string expected(layout.bytes, '\0');
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (litInPages(x, y)) {
          const auto [byte, bit] = layout.place(x, y);
          expected[byte] = static_cast<char>(expected[byte] | 1 << bit);
        }
      }
    }
    EXPECT_EQ(ReadFileBytes(out), expected) << layout.name;
  }
  // The picture is the same in any layout.
  ASSERT_EQ(Render(folder, kSentence, folder / "p.png", display, "-5,3").exitCode, 0);
  std::vector<std::string> rows = display;
  rows.insert(rows.end(), {"--layout", "rows"});
  ASSERT_EQ(Render(folder, kSentence, folder / "r.png", rows, "-5,3").exitCode, 0);
  EXPECT_EQ(ReadFileBytes(folder / "r.png"), ReadFileBytes(folder / "p.png"));
  const CliResult wrong = Render(folder, kSentence, folder / "x.bin", {"--layout", "columns"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.err.find("'columns' is none of pages, pages-msb, rows, rows-lsb"),
            std::string::npos)
      << wrong.err;
}

// The 2.13-inch e-paper panel, 250x122: in rows any height, the .bin (250 + 7) / 8 bytes for each
// of its 122 rows, text cut at its last row and its right edge; in pages it is refused, by name.
TEST(CliRender, ARowsPanelOfAnyHeight) {
  constexpr int width = 250;
  constexpr int height = 122;
  // (250 + 7) / 8 = 32 bytes hold 256 bits, six more than the panel is wide, and 122 rows make
  // 3904 bytes.
  constexpr int stride = 32;
  TempFolder folder;
  const std::vector<std::string> rows = {"--display", "250x122", "--layout", "rows"};
  // From (200, 103) there are 50 columns left, four characters and two columns of the fifth. The
  // second line starts at row 115 and keeps 7 of its 12 rows.
  ASSERT_EQ(Render(folder, kSentence, folder / "panel.bin", rows, "200,103").exitCode, 0);
  const std::string bytes = ReadFileBytes(folder / "panel.bin");
  ASSERT_EQ(bytes.size(), std::size_t{stride * height});
  const std::vector<std::string> expected = ExpectedRows(kSentence32, 200, 103, width, height);
  for (int y = 0; y < height; ++y) {
    // The loop runs over all 256 bits of a row, so the six past the right edge are checked to be
    // unlit.
    for (int x = 0; x < stride * 8; ++x) {
      const bool lit = (static_cast<uint8_t>(bytes[static_cast<std::size_t>(y * stride + x / 8)]) >>
                            (7 - x % 8) &
                        1) != 0;
      // The width test must come first: the expected rows are 250 characters long, and the later
      // columns must not be looked up in them.
      const bool ink =
          x < width && expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
      ASSERT_EQ(lit, ink) << x << "," << y;
    }
  }
  const CliResult text = Render(folder, kSentence, "-", rows, "200,103");
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(Lines(text.out), expected);

  // 122 is 15 * 8 + 2, so pages of eight rows cannot cover the panel. The refusal comes even for
  // text output, where no page buffer is written.
  for (const char *layout : {"pages", "pages-msb"}) {
    const CliResult refused =
        Render(folder, kSentence, "-", {"--display", "250x122", "--layout", layout});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(std::string("render: --display 250x122: a panel in --layout ") +
                               layout +
                               " is a multiple of 8 rows high; in rows or rows-lsb it "
                               "may be any height"),
              std::string::npos)
        << refused.err;
  }
}

// efont's Unicode fonts, their codes read from ENCODING: the 12-dot one arrives as the classic
// records, the 16-dot one in the general model.
TEST(CliRender, UnicodeFontsWithCodesFromEncoding) {
  TempFolder folder;
  const std::u32string text = U"亜あ、アAｱ\nテキスト";
  for (const char *font : {"b12.bdf", "b16.bdf"}) {
    SCOPED_TRACE(font);
    const std::string path = TestFontPath(font);
    std::map<char32_t, BdfGlyph> glyphOf;
    for (const BdfGlyph &glyph : ParseBdfGlyphs(ReadFileBytes(path))) {
      // The key is the glyph's ENCODING, which in these fonts is the Unicode value, so the
      // characters are looked up directly and JisOf is not needed.
      glyphOf.emplace(static_cast<char32_t>(glyph.encoding), glyph);
    }
    const CliResult result = RunCli({"render", "--codes", "encoding", "--font", path, "--at", "2,1",
                                     "亜あ、アAｱ\nテキスト", "-"},
                                    folder.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // PanelRows takes the line height from the font in hand, so the second line is expected at row
    // 13 with the 12-dot font and at row 17 with the 16-dot one.
    EXPECT_EQ(Lines(result.out), PanelRows(text, glyphOf, 2, 1));
  }
}

TEST(CliRender, TheMappingTextOrAWrittenTableInPlaceOfTheBuiltInOne) {
  TempFolder folder;
  const std::string sample = CliDataPath("jis0208-sample.txt");
  // The table command turns the mapping text into a binary table, and --table must accept either
  // form with the same result.
  ASSERT_EQ(RunCli({"table", sample, folder / "table.bin"}, folder.Path()).exitCode, 0);
  const std::string builtIn = Render(folder, "亜あ　、", "-").out;
  for (const std::string &table : {sample, folder / "table.bin"}) {
    const CliResult result = Render(folder, "亜あ　、", "-", {"--table", table});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, builtIn);
  }
  // The sample maps no 日: the box, reported.
  const CliResult missing = Render(folder, "日", "-", {"--table", sample}, "0,0");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "fontrel-cli: text: no glyph in the fonts for U+65E5 日\n");
  // The box fills a 12-column cell with a blank column on each side; the other 116 columns of the
  // 128 stay empty. It is drawn although the exit status is 1.
  EXPECT_EQ(Lines(missing.out)[1], ".##########." + std::string(116, '.'));
  EXPECT_EQ(Lines(missing.out)[2], ".#........#." + std::string(116, '.'));
}

TEST(CliRender, DisplaySizesAndWrongCommandLines) {
  TempFolder folder;
  // A panel narrower than the glyph is no error: the 12 columns of 亜 are cut to 8 and the exit
  // status stays 0.
  const CliResult small = Render(folder, "亜", "-", {"--display", "8x16"}, "0,0");
  EXPECT_EQ(small.exitCode, 0);
  EXPECT_EQ(Lines(small.out).size(), 16u);
  EXPECT_EQ(Lines(small.out)[1], ".#######");
  // err is looked for as a part of the message, so an entry may give just its beginning; one that
  // ends in a newline also fixes where the message ends.
  const struct {
    std::vector<std::string> extra;
    std::string out;
    const char *err;
  } cases[] = {
      {{"--display", "128x60"},
       "-",
       "render: --display 128x60: a panel in --layout pages is a multiple of 8 rows high"},
      {{"--display", "128x"},
       "-",
       "render: --display: '128x' is not WIDTHxHEIGHT, each 1 to 4096\n"},
      {{"--display", "0x64"}, "-", "render: --display: '0x64' is not WIDTHxHEIGHT"},
      {{"--display", "5000x64"}, "-", "render: --display: '5000x64' is not WIDTHxHEIGHT"},
      {{"--at=1"}, "-", "render: --at: '1' is not X,Y, each -32768 to 32767\n"},
      {{"--at=40000,0"}, "-", "render: --at: '40000,0' is not X,Y"},
      {{"--scale", "17"}, "a.png", "render: --scale: '17' is not a whole number from 1 to 16\n"},
      {{}, "a.txt", "render: OUT: 'a.txt' ends in neither .png nor .bin, and is not -\n"},
  };
  for (const auto &c : cases) {
    const CliResult result = Render(folder, "亜", c.out, c.extra);
    EXPECT_EQ(result.exitCode, 2) << c.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
  // Called through RunCli because Render always passes two fonts.
  const CliResult noFont = RunCli({"render", "亜", "-"}, folder.Path());
  EXPECT_EQ(noFont.exitCode, 2);
  // These are the first two of the three bytes of 亜. The exit status is 1, for bad text, where a
  // wrong command line gives 2.
  const CliResult notUtf8 = Render(folder, "\xE4\xBA", "-");
  EXPECT_EQ(notUtf8.exitCode, 1);
  EXPECT_EQ(notUtf8.err, "fontrel-cli: text: line 1: not UTF-8\n");
}

// --box: the text broken into lines by the library, equal to the same text broken by hand with
// newlines where a reader breaks it: no line begins with 。」っ or ー, none ends with 「, a number
// keeps its unit.
TEST(CliRender, ABoxBreaksTheTextAsByHand) {
  TempFolder folder;
  // In the first case 60 columns hold five characters, but a break after 。 would put 」 at the
  // start of a line, so ね moves down with them. In the second line 言 would still fit, yet it goes
  // down because っ may not begin a line. With --hang, 温度23℃ fills the 48 columns and 、 stands
  // outside the box.
  const struct {
    const char *text;
    std::vector<std::string> box;
    std::u32string byHand;
  } cases[] = {
      {"「ですね。」と言った。", {"--box", "60x64"}, U"「です\nね。」と\n言った。"},
      {"コーヒーちょっと待って……", {"--box", "60x64"}, U"コーヒー\nちょっと\n待って……"},
      {"温度23℃、湿度45%", {"--box", "48x40"}, U"温度\n23℃、湿\n度45%"},
      {"温度23℃、湿度45%", {"--box", "48x40", "--hang"}, U"温度23℃、\n湿度45%"},
      {"URL: https://example.com/a", {"--box", "128x64"}, U"URL:\nhttps://example.com/a"},
      {"上\n\n下", {"--box", "50x64"}, U"上\n\n下"},
  };
  for (const auto &c : cases) {
    const CliResult result = Render(folder, c.text, "-", c.box, "3,2");
    EXPECT_EQ(result.exitCode, 0) << c.text << "\n" << result.err;
    // The hand-broken text is placed without any box, so a hanging mark is expected in full beyond
    // the box's edge.
    EXPECT_EQ(Lines(result.out), ExpectedRows(c.byHand, 3, 2)) << c.text << "\n" << result.out;
  }
  // --leading puts rows between the lines.
  const CliResult apart =
      Render(folder, "上下左右", "-", {"--box", "24x64", "--leading", "5"}, "0,0");
  // The 24-column box holds two characters a line. The second line starts at 12 + 5 = 17, so its
  // rows 17 to 28 are copied over the panel of the first.
  std::vector<std::string> expected = ExpectedRows(U"上下", 0, 0);
  const std::vector<std::string> second = ExpectedRows(U"左右", 0, 17);
  for (std::size_t row = 17; row < 29; ++row) {
    expected[row] = second[row];
  }
  EXPECT_EQ(Lines(apart.out), expected) << apart.out;
}

// A text the box has no room for is drawn as far as it fits; where it stopped is said, and the
// exit status is 1.
TEST(CliRender, WhatTheBoxHasNoRoomForIsNamed) {
  TempFolder folder;
  // 48 columns hold four characters and 30 rows hold two lines of 12, with 6 rows left over. The
  // eight characters drawn take three bytes each in UTF-8, hence byte 24 in the message.
  const CliResult result =
      Render(folder, "上下左右東西南北春夏秋冬", "-", {"--box", "48x30"}, "0,0");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "fontrel-cli: text: the box 48x30 holds 2 lines of it: from byte 24 "
                        "('春夏秋冬') on, it is not drawn\n");
  EXPECT_EQ(Lines(result.out), ExpectedRows(U"上下左右\n東西南北", 0, 0));
  // The values lie just outside or well past the allowed ranges, and --hang and --leading are
  // refused when there is no box for them to act on.
  const struct {
    std::vector<std::string> extra;
    const char *err;
  } wrong[] = {
      {{"--box", "0x10"}, "render: --box: '0x10' is not WIDTHxHEIGHT, each 1 to 32767\n"},
      {{"--box", "40000x10"}, "render: --box: '40000x10' is not WIDTHxHEIGHT"},
      {{"--box", "10,10"}, "render: --box: '10,10' is not WIDTHxHEIGHT"},
      {{"--hang"}, "render: --hang requires --box\n"},
      {{"--leading", "2"}, "render: --leading requires --box\n"},
      {{"--box", "10x10", "--leading", "256"},
       "render: --leading: '256' is not a number of rows, 0 to 255\n"},
  };
  for (const auto &c : wrong) {
    const CliResult usage = Render(folder, "亜", "-", c.extra);
    EXPECT_EQ(usage.exitCode, 2) << c.err;
    EXPECT_NE(usage.err.find(c.err), std::string::npos) << usage.err;
  }
}

} // namespace
