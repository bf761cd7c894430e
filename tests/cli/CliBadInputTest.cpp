// No failure reported as success, and no output that destroys an input. Each case runs the real
// fontrel-cli in a folder holding every kind of input, then checks the exit status, the message
// and the state of every file in the folder.
#include "cli/CoreOutputs.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/Gzipped.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <ostream>

namespace {

// Put at an output's path before a run that must fail, so that a truncated, replaced or deleted
// file shows up as a difference.
const std::string kPrecious = "bytes that must survive\n";

// Every input file the cases use, by name, with its bytes.
// The font with its CHARS line made to agree with its glyphs, as a font made without the glyphs
// left out would have it.
std::string Declaring(const std::string &font) {
  std::size_t glyphs = 0;
  for (std::size_t at = font.find("STARTCHAR "); at != std::string::npos;
       at = font.find("STARTCHAR ", at + 1)) {
    ++glyphs;
  }
  // The newline in the pattern ties the match to the start of a line, and the + 1 steps over it,
  // so it stays in the part kept. The font must have a CHARS line, and not as its first line.
  const std::size_t chars = font.find("\nCHARS ") + 1;
  return font.substr(0, chars) + "CHARS " + std::to_string(glyphs) +
         font.substr(font.find('\n', chars));
}

// Built anew from the source files at each call, so the expected bytes do not come from the folder
// the command ran in. The map keeps the names sorted, which ExpectFiles needs.
std::map<std::string, std::string> Inputs() {
  const std::string halfWidth = ReadFileBytes(TestFontPath("shnm6x12r.bdf"));
  // The same font without the glyph of 41, without everything from 7f on, and with a 13th bitmap
  // row in the glyph of 41.
  const std::size_t a = halfWidth.find("STARTCHAR 41\n");
  const std::size_t b = halfWidth.find("STARTCHAR 42\n");
  // Searched from the glyph of 41 on, since every glyph before it has an ENDCHAR too. A row
  // inserted here becomes the last of that glyph's bitmap.
  const std::size_t endOf41 = halfWidth.find("ENDCHAR\n", a);
  // Cutting from here to ENDFONT drops 7f and all that follows it in the file, which leaves 7e as
  // the last code the header can hold.
  const std::size_t past7e = halfWidth.find("STARTCHAR 7f\n");
  const std::size_t end = halfWidth.find("ENDFONT");
  return {
      {"empty.bdf", ""},
      {"font.pcf", ReadFileBytes(TestFontPath("shnm6x12r.pcf"))},
      {"font.pcf.gz", ReadFileBytes("/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz")},
      {"notes.txt.gz", Gzipped("Glyphs for the display, to be drawn.\n")},
      {"font.pdf", "%PDF-1.7\n"},
      {"notes.txt", "Glyphs for the display, to be drawn.\n"},
      {"glyphless.bdf", "STARTFONT 2.1\nFONT glyphless\nCHARS 0\nENDFONT\n"},
      {"half.bdf", halfWidth},
      {"full.bdf", ReadFileBytes(TestFontPath("shnmk12.bdf"))},
      {"odd.bdf", ReadFileBytes(CliDataPath("odd-glyphs.bdf"))},
      {"without-41.bdf", Declaring(halfWidth.substr(0, a) + halfWidth.substr(b))},
      {"ascii.bdf", Declaring(halfWidth.substr(0, past7e) + halfWidth.substr(end))},
      {"long-41.bdf", halfWidth.substr(0, endOf41) + "f8\n" + halfWidth.substr(endOf41)},
      {"map.txt", ReadFileBytes(CliDataPath("jis0208-sample.txt"))},
  };
}

// Writes a full set of the inputs to a folder of its own for each test, and later checks that the
// folder holds those files, those the test names, and nothing else.
class FolderOfInputs {
public:
  FolderOfInputs() {
    for (const auto &[name, bytes] : Inputs()) {
      WriteFileBytes(folder_ / name, bytes);
    }
  }
  const TempFolder &Folder() const { return folder_; }

  // Every input as it was written, and every other file named in expected with its bytes.
  void ExpectFiles(const std::map<std::string, std::string> &others) const {
    std::map<std::string, std::string> expected = Inputs();
    // insert leaves a key that is already there alone, so a test cannot excuse a changed input by
    // naming it among the others: the bytes from Inputs() still count.
    expected.insert(others.begin(), others.end());
    std::vector<std::string> names;
    for (const auto &[name, bytes] : expected) {
      // Taken in the map's order, sorted by name. The comparison below is of lists, so Names() has
      // to give the same order.
      names.push_back(name);
      EXPECT_EQ(ReadFileBytes(folder_ / name), bytes) << name;
    }
    // Comparing bytes finds only changes to files that are expected. This finds an extra one, such
    // as a temporary left behind or an output that should not have been written.
    EXPECT_EQ(folder_.Names(), names);
  }

private:
  TempFolder folder_;
};

// --- Inputs that are not what the command reads: exit 1, the reason, no output -----------------

struct BadInputCase {
  const char *name;
  // The command, then its arguments. File names are relative to the folder of inputs, and the
  // messages repeat them as given here.
  std::vector<std::string> args;
  const char *message; // the whole of standard error
  const char *output;  // the file the command would write, which exists before and must survive
};

// GoogleTest finds this through the type's namespace and prints a failing case by its name;
// without it the struct would be shown as raw bytes.
void PrintTo(const BadInputCase &value, std::ostream *out) { *out << value.name; }

// What counts as bad depends on the command: half.bdf is a good font for header but no mapping
// text for table. A gzip file is unpacked where a font is wanted, so notes.txt.gz is judged by its
// contents, while table names the compression itself.
const BadInputCase kBadInputCases[] = {
    {"HeaderOfEmptyFile",
     {"header", "empty.bdf", "out.h"},
     "fontrel-cli: empty.bdf: is empty, not a BDF font\n",
     "out.h"},
    {"BinaryOfPdf",
     {"binary", "font.pdf", "out.bin"},
     "fontrel-cli: font.pdf: is a PDF document, not a BDF font\n",
     "out.bin"},
    {"HeaderOfGzippedText",
     {"header", "notes.txt.gz", "out.h"},
     "fontrel-cli: notes.txt.gz: unpacked: holds no glyph: it is not a BDF font\n",
     "out.h"},
    {"SheetOfText",
     {"sheet", "notes.txt", "out.png"},
     "fontrel-cli: notes.txt: holds no glyph: it is not a BDF font\n",
     "out.png"},
    {"PreviewOfGlyphlessBdf",
     {"preview", "glyphless.bdf", "2121"},
     "fontrel-cli: glyphless.bdf: no BDF glyphs found\n",
     ""},
    {"TableOfEmptyFile",
     {"table", "empty.bdf", "out.bin"},
     "fontrel-cli: empty.bdf: is empty, not a mapping text\n",
     "out.bin"},
    {"TableOfBdf",
     {"table", "half.bdf", "out.bin"},
     "fontrel-cli: half.bdf: is a BDF font, not a mapping text\n",
     "out.bin"},
    {"TableOfGzip",
     {"table", "font.pcf.gz", "out.bin"},
     "fontrel-cli: font.pcf.gz: is gzip-compressed, not a mapping text\n",
     "out.bin"},
    {"TableOfText",
     {"table", "notes.txt", "out.bin"},
     "fontrel-cli: notes.txt: has no mapping line (Shift_JIS, JIS and Unicode in hexadecimal, such "
     "as 0x8140<TAB>0x2121<TAB>0x3000)\n",
     "out.bin"},
};

class CliBadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(CliBadInputTest, ExitsOneSayingWhatTheFileIs) {
  const BadInputCase &bad = GetParam();
  FolderOfInputs inputs;
  std::map<std::string, std::string> others;
  // A case that names no output gets no such file, and the folder must then hold the inputs alone.
  if (*bad.output != '\0') {
    WriteFileBytes(inputs.Folder() / bad.output, kPrecious);
    others[bad.output] = kPrecious;
  }
  const CliResult result = RunCli(bad.args, inputs.Folder().Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  // The whole of standard error is compared, so a second message or a stray warning fails the case
  // as well.
  EXPECT_EQ(result.err, bad.message);
  inputs.ExpectFiles(others);
}

// The last argument makes each case's name part of its test's name. GoogleTest takes only letters,
// digits and underscores there, and no name twice, which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Inputs, CliBadInputTest, testing::ValuesIn(kBadInputCases),
                         [](const testing::TestParamInfo<BadInputCase> &info) {
                           return std::string(info.param.name);
                         });

// --- Fonts an output loses part of: warnings, and with --strict a failure ---------------------

struct LossCase {
  const char *name;
  // The tests rely on the order: args[0] is the command and picks the core writer, args[1] is the
  // font the warnings name. More than three arguments means --name ASCII.
  std::vector<std::string> args; // the output is always "out"
  // The text after the program's and the font's names, which WarningLines puts in front, in the
  // order the lines must appear.
  std::vector<std::string> warnings;
};

void PrintTo(const LossCase &value, std::ostream *out) { *out << value.name; }

// A glyph takes 12 bytes in the header and a missing code 24, hence the shift by 12 for each one
// missing. Runs of codes are joined: with only 41 and 42 of 20 to df present, the missing ones
// read 20-40 and 43-df. The binary's warnings name JIS codes instead, such as 2121.
const LossCase kLossCases[] = {
    {"HeaderOfFullWidthFont",
     {"header", "full.bdf", "out"},
     {"has no half-width glyph with a code from 20 to df: the header holds no glyph"}},
    {"BinaryOfHalfWidthFont",
     {"binary", "half.bdf", "out"},
     {"has no full-width glyph the binary can hold: the binary is all zero bytes"}},
    {"HeaderWithACodeMissing",
     {"header", "without-41.bdf", "out"},
     {"codes missing from the header, each written as 24 zero bytes, which moves every later "
      "glyph by 12 bytes: 41"}},
    {"HeaderWithALongGlyph",
     {"header", "long-41.bdf", "out"},
     {"bitmap rows past the 12th, which the header does not write: 41"}},
    {"HeaderEndingEarly",
     {"header", "ascii.bdf", "out", "--name", "ASCII"},
     {"the header ends at code 7e: 7f-df get no line"}},
    {"HeaderOfOddGlyphs",
     {"header", "odd.bdf", "out"},
     {"codes missing from the header, each written as 24 zero bytes, which moves every later "
      "glyph by 12 bytes: 20-40, 43-df",
      "ink in columns 6-11, which the header does not write: 41-42"}},
    {"BinaryOfOddGlyphs",
     {"binary", "odd.bdf", "out"},
     {"not in the binary, row byte 75-7e, past the binary's last slot: 7521",
      "not in the binary, not a JIS X 0208 code: 2200",
      "not in the binary, Shift_JIS code repeats or falls behind the one before: 2221",
      "not JIS X 0208, each written in the slot of another character: 217f",
      "bitmap rows past the 12th, which the binary does not write: 2121"}},
};

// The exact standard error for these warnings: one line each, in the order given, with the font
// spelled as on the command line. No warnings give an empty string.
std::string WarningLines(const std::string &font, const std::vector<std::string> &warnings) {
  std::string lines;
  for (const std::string &warning : warnings) {
    lines += "fontrel-cli: warning: " + font + ": " + warning + "\n";
  }
  return lines;
}

class CliLossTest : public testing::TestWithParam<LossCase> {};

// Without --strict a loss is no failure: the status is 0, the warnings are all there is on
// standard error, and the output equals the core writer's bytes, losses included.
TEST_P(CliLossTest, WarnsAndWrites) {
  const LossCase &loss = GetParam();
  FolderOfInputs inputs;
  const CliResult result = RunCli(loss.args, inputs.Folder().Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, WarningLines(loss.args[1], loss.warnings));
  // The core writers run in the test's own process, so they need the path with its folder, where
  // the command was given the bare name.
  const std::string font = inputs.Folder() / loss.args[1];
  std::string expected = loss.args[0] == "header" ? CoreHeaderOf(font) : CoreBinaryOf(font);
  if (loss.args.size() > 3) { // --name ASCII
    // Everything before the first "[]" is the include guard and the array's name, the only part
    // --name is expected to change. From the brackets on, the bytes must match the header made
    // under the default name.
    expected.replace(0, expected.find("[]"),
                     "#ifndef FONTREL_ASCII_H\n#define FONTREL_ASCII_H\n\nconst uint8_t ASCII");
  }
  inputs.ExpectFiles({{"out", expected}});
}

TEST_P(CliLossTest, StrictFailsAndWritesNothing) {
  const LossCase &loss = GetParam();
  FolderOfInputs inputs;
  // With a file already in place, the check at the end tells an output left alone from one that
  // was emptied or removed before the failure was noticed.
  WriteFileBytes(inputs.Folder() / "out", kPrecious);
  std::vector<std::string> args = loss.args;
  args.push_back("--strict");
  const CliResult result = RunCli(args, inputs.Folder().Path());
  EXPECT_EQ(result.exitCode, 1);
  // The warnings stay the same as without --strict; the one line after them gives the reason for
  // the status of 1.
  EXPECT_EQ(result.err, WarningLines(loss.args[1], loss.warnings) +
                            "fontrel-cli: out: not written: --strict makes the warnings above "
                            "errors\n");
  inputs.ExpectFiles({{"out", kPrecious}});
}

INSTANTIATE_TEST_SUITE_P(Fonts, CliLossTest, testing::ValuesIn(kLossCases),
                         [](const testing::TestParamInfo<LossCase> &info) {
                           return std::string(info.param.name);
                         });

// The fonts each output is made for lose nothing: no warning, and --strict passes.
TEST(CliLossTest, TheShinonomeFontsGiveNoWarning) {
  FolderOfInputs inputs;
  // --strict turns any warning into a failure, so a status of 0 and an empty standard error
  // together show that nothing was lost.
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"header", "half.bdf", "out.h", "--strict"},
        std::vector<std::string>{"binary", "full.bdf", "out.bin", "--strict"}}) {
    const CliResult result = RunCli(args, inputs.Folder().Path());
    EXPECT_EQ(result.exitCode, 0) << args[0];
    EXPECT_EQ(result.err, "") << args[0];
  }
}

// --- Outputs that are an input under another name: exit 1, every file as it was ------------------

struct ClobberCase {
  const char *name;
  std::vector<std::string> args;
  // Names the output first and then the input, each as it was spelled in args, even where the two
  // lead to one file through a link.
  const char *message;
};

void PrintTo(const ClobberCase &value, std::ostream *out) { *out << value.name; }

// The link names belong to files the test makes itself. With no output given, table adds .bin to
// its input's name, so link-to-half.h leads to link-to-half.h.bin, which points back to it. That
// input is a BDF font, yet the refusal is the message expected, so the check for the same file
// must come before the one on contents.
const ClobberCase kClobberCases[] = {
    {"BinaryOverItsFont",
     {"binary", "full.bdf", "full.bdf"},
     "fontrel-cli: full.bdf: is the input full.bdf; refusing to write over it\n"},
    {"HeaderOverItsFontSpelledOtherwise",
     {"header", "half.bdf", "./half.bdf"},
     "fontrel-cli: ./half.bdf: is the input half.bdf; refusing to write over it\n"},
    {"HeaderThroughASymbolicLinkToItsFont",
     {"header", "half.bdf", "link-to-half.h"},
     "fontrel-cli: link-to-half.h: is the input half.bdf; refusing to write over it\n"},
    {"BinaryOverAHardLinkOfItsFont",
     {"binary", "full.bdf", "hard-link-to-full.bin"},
     "fontrel-cli: hard-link-to-full.bin: is the input full.bdf; refusing to write over it\n"},
    {"TableOverItsText",
     {"table", "map.txt", "map.txt"},
     "fontrel-cli: map.txt: is the input map.txt; refusing to write over it\n"},
    {"TableDefaultOutputLinkedToItsText",
     {"table", "link-to-half.h"},
     "fontrel-cli: link-to-half.h.bin: is the input link-to-half.h; refusing to write over it\n"},
    {"SheetOverItsFont",
     {"sheet", "odd.bdf", "odd.bdf"},
     "fontrel-cli: odd.bdf: is the input odd.bdf; refusing to write over it\n"},
};

class CliClobberTest : public testing::TestWithParam<ClobberCase> {};

TEST_P(CliClobberTest, RefusesAndLeavesEveryFile) {
  FolderOfInputs inputs;
  const TempFolder &folder = inputs.Folder();
  // A symbolic link's text is resolved from the folder the link is in, so the bare name is right
  // here and the test's own working folder does not matter. The hard link below has no such text
  // and needs both full paths.
  ASSERT_EQ(symlink("half.bdf", (folder / "link-to-half.h").c_str()), 0);
  ASSERT_EQ(symlink("link-to-half.h", (folder / "link-to-half.h.bin").c_str()), 0);
  ASSERT_EQ(link((folder / "full.bdf").c_str(), (folder / "hard-link-to-full.bin").c_str()), 0);
  // Read before the run. Read afterwards, a damaged font would be compared with itself under its
  // other names.
  const std::string half = ReadFileBytes(folder / "half.bdf");
  const std::string full = ReadFileBytes(folder / "full.bdf");

  const CliResult result = RunCli(GetParam().args, folder.Path());

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().message);
  inputs.ExpectFiles(
      {{"link-to-half.h", half}, {"link-to-half.h.bin", half}, {"hard-link-to-full.bin", full}});
  // ExpectFiles reads through links, so it would accept a link replaced by a copy of the font;
  // only readlink tells them apart. It writes no terminator, hence the zeroed array and the one
  // byte held back.
  char pointee[64] = {};
  ASSERT_GT(readlink((folder / "link-to-half.h").c_str(), pointee, sizeof pointee - 1), 0);
  EXPECT_STREQ(pointee, "half.bdf");
}

INSTANTIATE_TEST_SUITE_P(Outputs, CliClobberTest, testing::ValuesIn(kClobberCases),
                         [](const testing::TestParamInfo<ClobberCase> &info) {
                           return std::string(info.param.name);
                         });

// --- "-" as the output: the same bytes, on standard output -------------------------------------

TEST(CliStandardOutputTest, DashWritesEveryOutputToStandardOutput) {
  FolderOfInputs inputs;
  const TempFolder &folder = inputs.Folder();
  // The other three outputs have a core writer to compare with. For the sheet, the file written by
  // this first run is the reference.
  ASSERT_EQ(RunCli({"sheet", "odd.bdf", "sheet.png"}, folder.Path()).exitCode, 0);
  const std::string sheet = ReadFileBytes(folder / "sheet.png");
  const struct {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"header", "half.bdf", "-"}, CoreHeaderOf(folder / "half.bdf")},
      {{"binary", "full.bdf", "-"}, CoreBinaryOf(folder / "full.bdf")},
      {{"table", "map.txt", "-"}, CoreTableOf(folder / "map.txt")},
      {{"sheet", "odd.bdf", "-"}, sheet},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliResult result = RunCli(c.args, folder.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Compared inside EXPECT_TRUE so that a failure prints a size and not the whole of a large
    // binary output.
    EXPECT_TRUE(result.out == c.expected) << result.out.size() << " bytes";
  }
  // sheet.png comes from the first run. A file named "-" would show up here as one too many.
  inputs.ExpectFiles({{"sheet.png", sheet}});
}

} // namespace
