// fontrel-cli subset: the characters of a text or of a sketch's literals, their glyphs as the
// classic outputs hold them, a header avr-gcc takes.
#include "support/BdfText.h"
#include "support/CharacterBytes.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace {

// The values of the header's array NAME[...] = { ... }, comments left out.
std::vector<long> ArrayValues(const std::string &header, const std::string &name) {
  // find() from npos gives npos again, so a missing name carries through all three searches and
  // one check afterwards is enough.
  const std::size_t start = header.find(name + "[");
  const std::size_t open = header.find('{', start);
  const std::size_t close = header.find("};", open);
  if (start == std::string::npos || open == std::string::npos || close == std::string::npos) {
    // ADD_FAILURE marks the test failed but lets it run on, so callers get an empty vector and
    // must check sizes before they index or call back().
    ADD_FAILURE() << "no array " << name;
    return {};
  }
  const std::string body = std::regex_replace(header.substr(open + 1, close - open - 1),
                                              std::regex(R"(/\*.*?\*/|//[^\n]*)"), "");
  std::vector<long> values;
  // The hexadecimal alternative must stand first: with the decimal one in front, 0x41 would be
  // read as the two values 0 and 41.
  const std::regex number(R"(0x[0-9A-Fa-f]+|[0-9]+)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), number);
       it != std::sregex_iterator(); ++it) {
    // Base 0 goes by the prefix: 0x41 gives 65 and 12 gives 12, while a leading zero would mean
    // octal.
    values.push_back(std::strtol(it->str().c_str(), nullptr, 0));
  }
  return values;
}

// The C library's Shift_JIS code of a Unicode value, or 0.
int ShiftJisOf(uint32_t unicode) {
  // Only a two-byte result counts, first byte high: 81 40 becomes 0x8140. The uint8_t casts keep
  // bytes from 0x80 up from turning negative where char is signed.
  const std::string bytes = CharacterBytes("SHIFT_JIS", unicode);
  return bytes.size() == 2 ? static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1])
                           : 0;
}

// Takes the bits from the lowest up and pushes each in from the right, so bit 0 ends as bit 7:
// 0x03 becomes 0xC0. Only the low eight bits of the argument count.
uint8_t Reversed(long byte) {
  uint8_t reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    reversed = static_cast<uint8_t>(reversed << 1 | (byte >> bit & 1));
  }
  return reversed;
}

// Makes the header's numbers comparable with U"" literals; order and repeats are kept, so both are
// part of what the tests compare.
std::u32string Codes(const std::vector<long> &values) {
  std::u32string codes;
  for (const long value : values) {
    codes += static_cast<char32_t>(value);
  }
  return codes;
}

// Used on the expected characters only, never on the header's codes, so each comparison also
// demands that the header lists its codes in ascending order.
std::u32string Sorted(std::u32string codes) {
  std::sort(codes.begin(), codes.end());
  return codes;
}

struct Subset {
  CliResult run;
  std::string header;
};

// The last element of extra must be the output's path. The tool runs in the folder, but the header
// is read back here by that path as given, so callers pass folder / "name" and not a bare name.
Subset RunSubset(const TempFolder &folder, const std::vector<std::string> &extra) {
  std::vector<std::string> args = {"subset", "--font", TestFontPath("shnmk12.bdf"), "--font",
                                   TestFontPath("shnm6x12r.bdf")};
  args.insert(args.end(), extra.begin(), extra.end());
  Subset subset;
  subset.run = RunCli(args, folder.Path());
  subset.header = ReadFileBytes(extra.back());
  return subset;
}

// Exit code 1 does not mean that no header was written: characters without a glyph are named with
// file and line, and the others are still in the array.
TEST(CliSubset, TheTextsCharactersThatTheFontsHave) {
  TempFolder folder;
  const Subset subset =
      RunSubset(folder, {"--name", "sample", CliDataPath("subset-sample.txt"), folder / "s.h"});
  EXPECT_EQ(subset.run.exitCode, 1);
  EXPECT_EQ(Codes(ArrayValues(subset.header, "sample_codes")),
            Sorted(U" 123adeghlnopvyｶﾀﾅ、こちにはんＦｅｌｎｏｒｔ世界！"));
  const std::string sample = CliDataPath("subset-sample.txt");
  EXPECT_EQ(subset.run.err,
            "fontrel-cli: " + sample + ":3: no glyph in the fonts for U+2603 ☃\n" +
                "fontrel-cli: " + sample +
                ":3: no glyph in the fonts for U+1F600 😀 (past U+FFFF, which the chip's "
                "library does not draw)\n");
}

// The comparison is exact, so a character taken from anywhere else in the sketch would fail it,
// just as a missing one would.
TEST(CliSubset, TheSketchsLiterals) {
  TempFolder folder;
  const Subset subset = RunSubset(folder, {CliDataPath("subset-sketch.ino"), folder / "jp_font.h"});
  EXPECT_EQ(subset.run.exitCode, 0) << subset.run.err;
  // The name comes from the output's.
  EXPECT_EQ(Codes(ArrayValues(subset.header, "jp_font_codes")), Sorted(U" %'Cd圧気温度湿"));
}

// Sketches as users write them: each is read as the compiler reads it and gives a header.
TEST(CliSubset, SketchesAsTheCompilerReadsThem) {
  const struct {
    const char *name;
    const char *file;
    std::string text;
    std::u32string characters;
    std::string warnings; // on standard error
  } cases[] = {
      {"ControllerCommandBytes", "cmd.ino",
       "const char on[] = \"\\xAE\\xD5\\x80\\377\";\nconst char *s = \"A\";\n", U"A", ""},
      {"ContinuationInACrlfFile", "crlf.ino", "const char *s = \"亜\\\r\n伊\";\r\n", U"亜伊", ""},
      {"ErrorDirectiveWithAnApostrophe", "error.c",
       "#error don't \"江\"\nconst char *s = \"川\";\n", U"川", ""},
      {"ByteOrderMarkAndAC1Control", "messages.txt", "\xEF\xBB\xBF温度\xC2\x85", U"温度", ""},
      {"BrokenEscapedCharacter", "broken.ino", "\n\"\\xE3\\x81\" \"\\u41\" \"B\"", U"B",
       "fontrel-cli: warning: broken.ino: line 2: the escaped bytes E3 81 are no UTF-8 character; "
       "left out as bytes\n"
       "fontrel-cli: warning: broken.ino: line 2: \\u41 has fewer than 4 hex digits, which C and "
       "C++ refuse; left out\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFileBytes(folder / c.file, c.text);
    // The input goes in by its bare name, found in the run's folder, so the expected warnings can
    // name it without a path.
    const Subset subset = RunSubset(folder, {c.file, folder / "jp.h"});
    EXPECT_EQ(subset.run.exitCode, 0) << subset.run.err;
    // Compared whole, so a row with an empty string demands that standard error stays empty.
    EXPECT_EQ(subset.run.err, c.warnings);
    EXPECT_EQ(Codes(ArrayValues(subset.header, "jp_codes")), Sorted(c.characters));
    std::vector<std::string> names{c.file, "jp.h"};
    // The order depends on the row: crlf.ino comes before jp.h, messages.txt after it. The
    // comparison also shows that the run left no other file behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folder.Names(), names);
  }
}

// The binary and header commands supply the reference: the subset's 12-dot-wide glyphs are
// compared with k.bin, the 6-dot-wide ones with the FONTS array.
TEST(CliSubset, GlyphsAreTheClassicOutputsBytesInEitherBitOrder) {
  TempFolder folder;
  ASSERT_EQ(
      RunCli({"binary", TestFontPath("shnmk12.bdf"), folder / "k.bin"}, folder.Path()).exitCode, 0);
  ASSERT_EQ(
      RunCli({"header", TestFontPath("shnm6x12r.bdf"), folder / "h.h"}, folder.Path()).exitCode, 0);
  const std::string binary = ReadFileBytes(folder / "k.bin");
  const std::vector<long> fonts = ArrayValues(ReadFileBytes(folder / "h.h"), "FONTS");
  for (const bool msbTop : {false, true}) {
    std::vector<std::string> args = {"--name", "s", CliDataPath("subset-sample.txt"),
                                     folder / "s.h"};
    if (msbTop) {
      // Inserted at the front because RunSubset takes the last argument as the output's path.
      args.insert(args.begin(), "--msb-top");
    }
    const Subset subset = RunSubset(folder, args);
    const std::vector<long> codes = ArrayValues(subset.header, "s_codes");
    const std::vector<long> starts = ArrayValues(subset.header, "s_starts");
    const std::vector<long> glyphs = ArrayValues(subset.header, "s_glyphs_0");
    // A glyph's width is the difference of two neighbouring starts, so there is one start more
    // than codes. This check also makes starts.back() valid even if both arrays came back empty.
    ASSERT_EQ(starts.size(), codes.size() + 1);
    // Twelve rows take two bytes per column, hence twice the last start.
    ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(starts.back() * 2));
    EXPECT_NE(subset.header.find(msbTop ? "#define s_LAYOUT FONTREL_PAGES_MSB"
                                        : "#define s_LAYOUT FONTREL_PAGES"),
              std::string::npos);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const long width = starts[i + 1] - starts[i];
      std::string expected;
      if (width == 12) {
        const int sjis = ShiftJisOf(static_cast<uint32_t>(codes[i]));
        // Also stops at the 0 that ShiftJisOf gives for a character without a two-byte code,
        // before the subtraction below could go negative.
        ASSERT_GE(sjis, 0x8140) << codes[i];
        // Records of 24 bytes lie in plain order of code from 0x8140: 、 is 0x8141, so its bytes
        // begin at 24.
        expected = binary.substr(static_cast<std::size_t>(sjis - 0x8140) * 24, 24);
      } else {
        ASSERT_EQ(width, 6);
        // FONTS is indexed by single-byte code from 32 on, 12 bytes each. ASCII keeps its value
        // and half-width katakana move from U+FF61 to 0xA1: ｶ, U+FF76, becomes 0xB6, and its bytes
        // begin at (182 - 32) * 12 = 1800.
        const long single = codes[i] < 0x80 ? codes[i] : codes[i] - 0xFF61 + 0xA1;
        for (long b = 0; b < 12; ++b) {
          expected += static_cast<char>(fonts[static_cast<std::size_t>((single - 32) * 12 + b)]);
        }
      }
      for (long b = 0; b < width * 2; ++b) {
        const auto byte = static_cast<uint8_t>(expected[static_cast<std::size_t>(b)]);
        // The classic bytes have the top row in bit 7, as --msb-top does; the default order is the
        // same bytes with their bits reversed.
        ASSERT_EQ(glyphs[static_cast<std::size_t>(starts[i] * 2 + b)],
                  msbTop ? byte : Reversed(byte))
            << std::hex << "U+" << codes[i] << " byte " << b;
      }
    }
  }
}

// In each layout, two headers compile into one program for the chip with the library built for
// that layout, warnings as errors; a library built for another refuses them.
TEST(CliSubset, HeadersCompileForTheAtmega328pTwoInOneProgramInTheirLayout) {
  // Each --layout name with the macro value the library is built with. The loop takes the
  // following entry as the wrong layout, so neighbours must differ.
  const std::pair<const char *, const char *> layouts[] = {{"pages", "FONTREL_PAGES"},
                                                           {"pages-msb", "FONTREL_PAGES_MSB"},
                                                           {"rows", "FONTREL_ROWS"},
                                                           {"rows-lsb", "FONTREL_ROWS_LSB"}};
  TempFolder folder;
  // FONTREL_SUBSET takes the name the header was made with, not its file's: one comes from one.h,
  // while font2.h is made with --name two. The buffer is 128 * 64 / 8 = 1024 bytes.
  WriteFileBytes(folder / "program.c",
                 "#include \"fontrel.h\"\n#include \"one.h\"\n"
                 "#include \"font2.h\"\n"
                 "uint8_t buffer[1024];\n"
                 "int main(void) {\n"
                 "  const fontrel_panel panel = {buffer, 128, 64};\n"
                 "  const fontrel_subset a = FONTREL_SUBSET(one);\n"
                 "  const fontrel_subset b = FONTREL_SUBSET(two);\n"
                 "  fontrel_subset_draw_utf8(&panel, &a, 0, 0, \"x\", 1, 0);\n"
                 "  fontrel_subset_draw_utf8(&panel, &b, 0, 12, \"x\", 1, 0);\n"
                 "  return 0;\n}\n");
  std::string command =
      std::string(FONTREL_AVR_GCC) + " -mmcu=atmega328p -Os -std=c99 -Wall -Werror -I" +
      FONTREL_FIRMWARE_SOURCE_DIR + " -I" + folder.Path() + " " + folder / "program.c";
  // The library's sources, built for the layout the command line names.
  for (const auto &entry : std::filesystem::directory_iterator(FONTREL_FIRMWARE_SOURCE_DIR)) {
    if (entry.path().extension() == ".c") {
      command += " " + entry.path().string();
    }
  }
  // Each compilation overwrites errors.txt, so the checks below read the messages of the latest
  // one only.
  const std::string output = " -o " + folder / "program.elf" + " 2>" + folder / "errors.txt";
  for (std::size_t i = 0; i < std::size(layouts); ++i) {
    const auto [name, macro] = layouts[i];
    SCOPED_TRACE(name);
    ASSERT_EQ(
        RunSubset(folder, {"--layout", name, CliDataPath("subset-sketch.ino"), folder / "one.h"})
            .run.exitCode,
        0);
    // The exit code is left unchecked because the sample holds characters the fonts lack: the run
    // gives 1 and still writes the header.
    RunSubset(folder, {"--layout", name, "--name", "two", CliDataPath("subset-sample.txt"),
                       folder / "font2.h"});
    EXPECT_EQ(std::system((command + " -DFONTREL_LAYOUT=" + macro + output).c_str()), 0)
        << ReadFileBytes(folder / "errors.txt");
    // The remainder wraps the last layout round to the first, so rows-lsb is tried against pages.
    const char *other = layouts[(i + 1) % std::size(layouts)].second;
    EXPECT_NE(std::system((command + " -DFONTREL_LAYOUT=" + other + output).c_str()), 0) << other;
    // A failed build alone could have another cause; this message shows that a compile-time check
    // on an array's size refused it.
    EXPECT_THAT(ReadFileBytes(folder / "errors.txt"),
                testing::HasSubstr("size of unnamed array is negative"))
        << other;
  }
  // The header alone, as its own translation unit.
  const std::string alone = std::string(FONTREL_AVR_GCC) +
                            " -mmcu=atmega328p -Wall -Werror -x c -c " + folder / "one.h" + " -o " +
                            folder / "one.o" + " 2>" + folder / "errors.txt";
  EXPECT_EQ(std::system(alone.c_str()), 0) << ReadFileBytes(folder / "errors.txt");
}

// A glyph's bytes in a layout, from the layouts' description: in pages its columns page by
// page, in rows its rows of (width + 7) / 8 bytes; and where glyph i's bytes begin in its array,
// from the starts (in rows each glyph's from its start rounded up to a multiple of 8).
struct LayoutModel {
  const char *name;
  bool rows;
  bool msbFirst; // bit 7 the top row (pages) or the leftmost column (rows)
  // Works out the expected bytes from the BDF's pixels alone. A glyph 12 wide and 12 high takes 12
  // * 2 bytes in pages and 2 * 12 in rows.
  std::vector<long> Bytes(const BdfGlyph &glyph, int height) const {
    const int across = rows ? (glyph.width + 7) / 8 : glyph.width;
    const int down = rows ? height : (height + 7) / 8;
    // Starts as zeros, so the unused bits are expected to be 0 too, such as the lower four rows of
    // the second page of a 12-dot glyph.
    std::vector<long> bytes(static_cast<std::size_t>(across * down));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (glyph.Ink(x, y)) {
          const int within = rows ? x % 8 : y % 8;
          // With width 12, the pixel x = 3, y = 9 falls in byte 1 * 12 + 3 = 15 in pages, bit 1
          // from the top: 0x02, or 0x40 with msbFirst. In rows, x = 9, y = 2 falls in byte 2 * 2 +
          // 1 = 5.
          const std::size_t at =
              static_cast<std::size_t>(rows ? y * across + x / 8 : y / 8 * across + x);
          bytes[at] |= 1L << (msbFirst ? 7 - within : within);
        }
      }
    }
    return bytes;
  }
  // Counts from firstStart, so the first start need not be 0. In rows, a 6-wide glyph from 0 still
  // fills a whole byte per row: for start 6 and height 12 the offset is (1 - 0) * 12 = 12. In
  // pages it is 6 * 2 = 12.
  long Offset(long start, long firstStart, int height) const {
    return rows ? ((start + 7) / 8 - (firstStart + 7) / 8) * height
                : (start - firstStart) * ((height + 7) / 8);
  }
};

// The suffix flips the plain layout's bit order: pages has the top row in bit 0, rows has the
// leftmost column in bit 7.
constexpr LayoutModel kLayoutModels[] = {{"pages", false, false},
                                         {"pages-msb", false, true},
                                         {"rows", true, true},
                                         {"rows-lsb", true, false}};

// efont's Unicode fonts, their codes read from ENCODING: the 12-dot one arrives as the classic
// records, the 16-dot one in the general model; both give the BDF's own pixels in each layout.
TEST(CliSubset, UnicodeFontsWithCodesFromEncodingInEachLayout) {
  TempFolder folder;
  const std::u32string characters = U"亜あアAｱ";
  WriteFileBytes(folder / "text.txt", "亜あアAｱ");
  for (const char *font : {"b12.bdf", "b16.bdf"}) {
    const std::string path = TestFontPath(font);
    std::map<long, BdfGlyph> byUnicode;
    for (const BdfGlyph &glyph : ParseBdfGlyphs(ReadFileBytes(path))) {
      // Keyed by ENCODING because the tool runs with --codes encoding; emplace keeps the first
      // glyph if a code repeats.
      byUnicode.emplace(glyph.encoding, glyph);
    }
    for (const LayoutModel &layout : kLayoutModels) {
      SCOPED_TRACE(std::string(font) + " " + layout.name);
      const CliResult run = RunCli({"subset", "--codes", "encoding", "--font", path, "--layout",
                                    layout.name, folder / "text.txt", folder / "u.h"},
                                   folder.Path());
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const std::string header = ReadFileBytes(folder / "u.h");
      const std::vector<long> codes = ArrayValues(header, "u_codes");
      const std::vector<long> starts = ArrayValues(header, "u_starts");
      const std::vector<long> glyphs = ArrayValues(header, "u_glyphs_0");
      ASSERT_EQ(Codes(codes), Sorted(characters));
      ASSERT_EQ(starts.size(), codes.size() + 1);
      // One glyph's row count stands for the whole font. The comparison of codes above has to come
      // first, since it ensures that codes[0] exists.
      const int height = static_cast<int>(byUnicode.at(codes[0]).rows.size());
      for (std::size_t i = 0; i < codes.size(); ++i) {
        const BdfGlyph &glyph = byUnicode.at(codes[i]);
        // In rows the stored start is where the previous glyph ended: after a 6-wide glyph from 0
        // it is 6, the next begins at 8, and if that is 12 wide the following start is 20.
        const long start = layout.rows ? (starts[i] + 7) / 8 * 8 : starts[i];
        ASSERT_EQ(starts[i + 1] - start, glyph.width) << std::hex << "U+" << codes[i];
        const std::vector<long> expected = layout.Bytes(glyph, height);
        const long at = layout.Offset(starts[i], starts[0], height);
        // Must hold before the iterators below are formed, or they could run past the array's end.
        ASSERT_LE(static_cast<std::size_t>(at) + expected.size(), glyphs.size());
        EXPECT_EQ(std::vector<long>(glyphs.begin() + at,
                                    glyphs.begin() + at + static_cast<long>(expected.size())),
                  expected)
            << std::hex << "U+" << codes[i];
      }
      // Nothing else in the array: it ends where a glyph after the last would begin.
      EXPECT_EQ(static_cast<std::size_t>(layout.Offset(starts.back(), starts[0], height)),
                glyphs.size());
    }
  }
}

// Exit code 2 is for a wrong command line, 1 for input that cannot be used. a.txt is never
// created: the rows that name it expect a complaint about the command line or the font, which has
// to come before the text is opened.
TEST(CliSubset, WrongCommandLinesAndInputs) {
  TempFolder folder;
  WriteFileBytes(folder / "bad.txt", "ok\n\xE4\xBA\n");
  const std::string k12 = TestFontPath("shnmk12.bdf");
  const std::string b12 = TestFontPath("b12.bdf");
  // err is the beginning of standard error, so a row may stop before the end of the message.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"subset", "a.txt", "out.h"}, 2, "fontrel-cli: subset: --font is required\n"},
      {{"subset", "--font", k12, "out.h"},
       2,
       "fontrel-cli: subset: FILES: At least 2 required but received 1\n"},
      {{"subset", "--font", k12, "--name", "9x", "a.txt", "out.h"},
       2,
       "fontrel-cli: subset: --name: '9x' is no C name (letters, digits, _; no digit first)\n"},
      {{"subset", "--font", k12, "a.txt", "12dot.h"}, 2, "fontrel-cli: subset: '12dot'"},
      {{"subset", "--font", k12, folder / "bad.txt", "out.h"},
       1,
       "fontrel-cli: " + folder / "bad.txt" + ": line 2: not UTF-8\n"},
      {{"subset", "--font", k12, folder / "none.txt", "out.h"},
       1,
       "fontrel-cli: " + folder / "none.txt" + ": cannot open: No such file or directory\n"},
      // The general reader refuses what the window's reader takes its way, as header does.
      {{"subset", "--codes", "encoding", "--font", k12, "--font", TestFontPath("shnm6x12r.bdf"),
        "--font", CliDataPath("odd-glyphs.bdf"), folder / "bad.txt", "out.h"},
       1,
       "fontrel-cli: " + CliDataPath("odd-glyphs.bdf") + ":89: glyph 2121 has more bitmap rows"},
      {{"subset", "--font", k12, "--font", CliDataPath("odd-glyphs.bdf"), folder / "bad.txt",
        "out.h"},
       1,
       "fontrel-cli: " + folder / "bad.txt" + ": line 2: not UTF-8\n"},
      {{"subset", "--codes", "name", "--font", b12, "a.txt", "out.h"},
       1,
       "fontrel-cli: " + b12 + ":32: glyph name U+0000 is not a hexadecimal code"},
      {{"subset", "--codes", "jis", "--font", k12, "a.txt", "out.h"},
       2,
       "fontrel-cli: subset: --codes: 'jis' is neither name nor encoding\n"},
      {{"subset", "--layout", "columns", "--font", k12, "a.txt", "out.h"},
       2,
       "fontrel-cli: subset: --layout: 'columns' is none of pages, pages-msb, rows, rows-lsb\n"},
      {{"subset", "--msb-top", "--layout", "rows", "--font", k12, "a.txt", "out.h"},
       2,
       "fontrel-cli: subset: --msb-top is --layout pages-msb; it goes with no other layout\n"},
  };
  for (const auto &c : cases) {
    const CliResult result = RunCli(c.args, folder.Path());
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args.back() << result.err;
    // compare() looks at no more than the expected length; output shorter than that compares
    // unequal and fails.
    EXPECT_EQ(result.err.compare(0, c.err.size(), c.err), 0) << result.err;
  }
  // The rows share one folder, so a single check after the loop covers each refused run that names
  // out.h.
  EXPECT_FALSE(std::ifstream(folder / "out.h").good());
}

} // namespace
