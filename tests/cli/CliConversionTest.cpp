// header, binary and table write exactly what the core's writers make of the same input.
#include "cli/CoreOutputs.h"
#include "codes/UnicodeTable.h"
#include "font/MultiByteBinary.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/ShiftJisCodes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace {

// Both Shinonome fonts in one file: the half-width font's codes all come before the others.
std::string WriteBothFonts(const TempFolder &folder) {
  // The two files are joined whole, one after the other, so the reader must carry on past the end
  // of the first font to find the second one's glyphs.
  const std::string path = folder / "both.bdf";
  WriteFileBytes(path, ReadFileBytes(TestFontPath("shnm6x12r.bdf")) +
                           ReadFileBytes(TestFontPath("shnmk12.bdf")));
  return path;
}

// Standard error holds nothing but warnings, one a line: what an output loses of the font.
bool OnlyWarnings(const std::string &err) {
  const std::string warning = "fontrel-cli: warning: ";
  std::size_t start = 0;
  while (start < err.size()) {
    const std::size_t end = err.find('\n', start);
    // A last line without its newline fails as well as one with another prefix, so a message cut
    // short is not taken for a warning. Empty text passes.
    if (end == std::string::npos || err.compare(start, warning.size(), warning) != 0) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

// The parameter is a font's file name, or "both" for a file made from two of them. GoogleTest
// builds a new fixture for each test, so outputs of one test are not seen by another.
class CliConversionTest : public testing::TestWithParam<std::string> {
protected:
  // For "both" this also writes the joined font into folder_, so a test calls it once and keeps
  // the path.
  std::string FontPath() const {
    if (GetParam() == "both") {
      return WriteBothFonts(folder_);
    }
    return GetParam() == "odd-glyphs.bdf" ? CliDataPath(GetParam()) : TestFontPath(GetParam());
  }

  TempFolder folder_;
};

TEST_P(CliConversionTest, HeaderEqualsTheCoreWriters) {
  const std::string font = FontPath();
  const std::string expected = CoreHeaderOf(font);
  // Guards the comparison below: an empty expectation could match an output that was never filled.
  ASSERT_NE(expected, "");

  const CliResult result = RunCli({"header", font, "out.h"}, folder_.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(OnlyWarnings(result.err)) << result.err;
  EXPECT_EQ(ReadFileBytes(folder_ / "out.h"), expected);
}

TEST_P(CliConversionTest, BinaryEqualsTheCoreWriters) {
  const std::string font = FontPath();
  const std::string expected = CoreBinaryOf(font);
  // The size is the same for every font, even shnm6x12r.bdf, which has no glyph for the binary and
  // gives zero bytes throughout.
  ASSERT_EQ(expected.size(), kMultiByteFileSize);

  const CliResult result = RunCli({"binary", font, "out.bin"}, folder_.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(OnlyWarnings(result.err)) << result.err;
  EXPECT_EQ(ReadFileBytes(folder_ / "out.bin"), expected);
}

INSTANTIATE_TEST_SUITE_P(Fonts, CliConversionTest,
                         testing::Values("shnmk12.bdf", "shnm6x12r.bdf", "both", "odd-glyphs.bdf"),
                         [](const testing::TestParamInfo<std::string> &info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "odd-glyphs.bdf" becomes "oddglyphsbdf". The cast is needed because
                           // isalnum is undefined for a negative char.
                           std::string name;
                           for (const char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) {
                               name += c;
                             }
                           }
                           return name;
                         });

// Checks the layout against the font's own bitmap and not against the core writers, so a mistake
// shared by the command and those writers would still be found.
TEST(CliBinaryTest, ShinonomeGlyphSitsAtItsShiftJisSlot) {
  TempFolder folder;
  ASSERT_EQ(RunCli({"binary", TestFontPath("shnmk12.bdf"), "k12.bin"}, folder.Path()).exitCode, 0);
  const std::string binary = ReadFileBytes(folder / "k12.bin");
  const std::vector<BdfGlyph> glyphs = ParseBdfGlyphs(ReadFileBytes(TestFontPath("shnmk12.bdf")));
  // 亜 is JIS 3021, Shift_JIS 889F; its slot starts at (0x889F - 0x8140) * 24.
  const auto a = std::find_if(glyphs.begin(), glyphs.end(),
                              [](const BdfGlyph &glyph) { return glyph.code == 0x3021; });
  ASSERT_NE(a, glyphs.end());
  // 0x889F - 0x8140 is 1887, and at 24 bytes a slot this one starts at byte 45288.
  const std::size_t slot = (0x889F - 0x8140) * 24;
  for (int column = 0; column < 12; ++column) {
    for (int row = 0; row < 12; ++row) {
      // Each byte is a strip of one column, top row in bit 7. The first 12 bytes of a slot hold
      // rows 0 to 7, the next 12 rows 8 to 11 in bits 7 to 4: row 9 of column 3 is bit 6 of byte
      // 15.
      const auto byte = static_cast<uint8_t>(binary[slot + (row < 8 ? 0 : 12) + column]);
      const int bit = row < 8 ? 7 - row : 15 - row;
      EXPECT_EQ((byte >> bit & 1) != 0, a->Ink(column, row)) << column << "," << row;
    }
  }
}

TEST(CliTableTest, TableEqualsTheCoreWritersUnderItsDefaultName) {
  TempFolder folder;
  // Copied into the folder because the default output is named after the input and lands beside
  // it.
  WriteFileBytes(folder / "map.txt", ReadFileBytes(CliDataPath("jis0208-sample.txt")));
  const std::string expected = CoreTableOf(folder / "map.txt");
  ASSERT_EQ(expected.size(), kUnicodeTableFileSize);

  const CliResult result = RunCli({"table", "map.txt"}, folder.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadFileBytes(folder / "map.txt.bin"), expected);
  // U+4E9C 亜 maps to Shift_JIS 889F.
  EXPECT_EQ(expected.substr(2 * 0x4E9C, 2), "\x88\x9F");
}

// The built-in mapping gives the very bytes of the table of the published mapping text, here
// written out from glibc's SHIFT_JIS charmap, a source apart from the one it is built from.
TEST(CliTableTest, BuiltinTableEqualsTheTableOfTheMappingText) {
  TempFolder folder;
  const std::map<int32_t, int32_t> unicodeOfSjis = CharmapDoubleBytes();
  // A charmap read only in part would make a shorter text and a misleading comparison, so the test
  // stops here unless every character is present.
  ASSERT_EQ(unicodeOfSjis.size(), 6879u);
  std::string text;
  for (const auto &[sjis, unicode] : unicodeOfSjis) {
    // A line takes 30 characters with four-digit codes, well within the array. For 亜 the three
    // columns are 0x889F, 0x3021 and 0x4E9C.
    char line[64];
    std::snprintf(line, sizeof line, "0x%04X\t0x%04X\t0x%04X\t# U+%04X\n", sjis,
                  JisOfShiftJis(sjis), unicode, unicode);
    text += line;
  }
  WriteFileBytes(folder / "JIS0208.TXT", text);

  const CliResult fromText = RunCli({"table", "JIS0208.TXT", "text.bin"}, folder.Path());
  const CliResult builtin = RunCli({"table", "--builtin", "builtin.bin"}, folder.Path());
  // With no output named, the built-in table goes to JIS0208.TXT.bin, the name that table would
  // derive from an input called JIS0208.TXT.
  const CliResult builtinByDefault = RunCli({"table", "--builtin"}, folder.Path());

  EXPECT_EQ(fromText.exitCode, 0) << fromText.err;
  EXPECT_EQ(builtin.exitCode, 0) << builtin.err;
  EXPECT_EQ(builtinByDefault.exitCode, 0) << builtinByDefault.err;
  const std::string expected = ReadFileBytes(folder / "text.bin");
  // The reference is checked first, for its size and one known entry, so that two files equal to
  // it are known to hold a table.
  ASSERT_EQ(expected.size(), kUnicodeTableFileSize);
  EXPECT_EQ(expected.substr(2 * 0x4E9C, 2), "\x88\x9F");
  EXPECT_TRUE(ReadFileBytes(folder / "builtin.bin") == expected);
  EXPECT_TRUE(ReadFileBytes(folder / "JIS0208.TXT.bin") == expected);
}

TEST(CliTableTest, TableGoesToTheNamedOutput) {
  TempFolder folder;
  const CliResult result =
      RunCli({"table", CliDataPath("jis0208-sample.txt"), "unicode.bin"}, folder.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadFileBytes(folder / "unicode.bin"), CoreTableOf(CliDataPath("jis0208-sample.txt")));
  // Just the named file: the default name must not be written as well. The input lies outside this
  // folder and so is not listed.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"unicode.bin"});
}

// The output is renamed into place from a temporary, which by itself would carry the
// temporary's 0600; the file must get what writing it directly would give.
TEST(CliOutputFileTest, NewOutputGetsTheUsualPermissions) {
  TempFolder folder;
  // umask can be read only by setting it. It is put back at once, before the command starts and
  // inherits it.
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(RunCli({"binary", CliDataPath("odd-glyphs.bdf"), "new.bin"}, folder.Path()).exitCode,
            0);
  struct stat written {};
  ASSERT_EQ(stat((folder / "new.bin").c_str(), &written), 0);
  // With a mask of 022 this is 0644, what a plain fopen would give a new file.
  EXPECT_EQ(written.st_mode & 07777, 0666 & ~mask);
}

TEST(CliOutputFileTest, ReplacedOutputKeepsItsPermissions) {
  TempFolder folder;
  WriteFileBytes(folder / "old.h", "old");
  // 0640 differs both from a temporary's 0600 and from the 0644 a mask of 022 gives, so keeping
  // either of those by mistake would show.
  ASSERT_EQ(chmod((folder / "old.h").c_str(), 0640), 0);
  ASSERT_EQ(RunCli({"header", CliDataPath("odd-glyphs.bdf"), "old.h"}, folder.Path()).exitCode, 0);
  struct stat written {};
  ASSERT_EQ(stat((folder / "old.h").c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFileBytes(folder / "old.h"), CoreHeaderOf(CliDataPath("odd-glyphs.bdf")));
  // No temporary may stay behind once the rename is done.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.h"});
}

// An output named through a symbolic link is written to the file the link points to; the link
// stays, as it would with a plain fopen. The pointee need not exist yet.
struct LinkCase {
  const char *name;
  std::vector<std::pair<std::string, std::string>> links; // link name, what it points to
  std::string output;                                     // the name given to fontrel-cli
  std::string target;                                     // where the bytes must land
  bool targetExists;
};

void PrintTo(const LinkCase &value, std::ostream *out) { *out << value.name; }

// A link's text counts from the link's own folder: sub/out.h pointing to real.h must write
// sub/real.h, not real.h beside sub. The chain has to be followed to its end, with middle.h still
// a link afterwards.
const LinkCase kLinkCases[] = {
    {"ToAFile", {{"out.h", "real.h"}}, "out.h", "real.h", true},
    {"ToAFileInAnotherFolder", {{"out.h", "sub/real.h"}}, "out.h", "sub/real.h", true},
    {"RelativeToItsOwnFolder", {{"sub/out.h", "real.h"}}, "sub/out.h", "sub/real.h", true},
    {"Chain", {{"out.h", "middle.h"}, {"middle.h", "sub/real.h"}}, "out.h", "sub/real.h", true},
    {"Dangling", {{"out.h", "sub/new.h"}}, "out.h", "sub/new.h", false},
};

class CliOutputLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(CliOutputLinkTest, WritesThroughTheLink) {
  const LinkCase &link = GetParam();
  TempFolder folder;
  ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
  if (link.targetExists) {
    WriteFileBytes(folder / link.target, "old");
    ASSERT_EQ(chmod((folder / link.target).c_str(), 0640), 0);
  }
  for (const auto &[name, pointee] : link.links) {
    ASSERT_EQ(symlink(pointee.c_str(), (folder / name).c_str()), 0) << name;
  }
  // Taken with the links and the old target in place. It is compared only where the target
  // existed, since a dangling link makes the run create a file.
  const std::vector<std::string> namesBefore = folder.Names();

  const CliResult result =
      RunCli({"header", CliDataPath("odd-glyphs.bdf"), link.output}, folder.Path());

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadFileBytes(folder / link.target), CoreHeaderOf(CliDataPath("odd-glyphs.bdf")));
  for (const auto &[name, pointee] : link.links) {
    std::string pointsTo(256, '\0');
    // readlink fails on a regular file, so a link that was replaced by the output stops the test
    // at the next line. It gives a length and no terminator, hence the cut before comparing.
    const ssize_t length = readlink((folder / name).c_str(), pointsTo.data(), pointsTo.size());
    ASSERT_GT(length, 0) << name << " is no longer a link";
    EXPECT_EQ(pointsTo.substr(0, static_cast<std::size_t>(length)), pointee);
  }
  struct stat written {};
  ASSERT_EQ(stat((folder / link.target).c_str(), &written), 0);
  if (link.targetExists) {
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), namesBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Links, CliOutputLinkTest, testing::ValuesIn(kLinkCases),
                         [](const testing::TestParamInfo<LinkCase> &info) {
                           return std::string(info.param.name);
                         });

// Each link points to the other, so following them never reaches a file. The command must give up
// with the system's own reason and leave both links in place.
TEST(CliOutputFileTest, ALinkLoopIsRefused) {
  TempFolder folder;
  ASSERT_EQ(symlink("b.h", (folder / "a.h").c_str()), 0);
  ASSERT_EQ(symlink("a.h", (folder / "b.h").c_str()), 0);

  const CliResult result = RunCli({"header", CliDataPath("odd-glyphs.bdf"), "a.h"}, folder.Path());

  EXPECT_EQ(result.exitCode, 1);
  // Searched for and not compared whole, as this font can also draw warnings about what the header
  // loses.
  EXPECT_NE(
      result.err.find("a.h: cannot follow the symbolic link: Too many levels of symbolic links"),
      std::string::npos)
      << result.err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.h", "b.h"}));
}

} // namespace
