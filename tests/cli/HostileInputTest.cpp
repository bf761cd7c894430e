// Hostile inputs and places through the real fontrel-cli: each gives a defined result, never a
// crash. A success writes a complete output; a failure exits 1 with a message naming the file and
// leaves no partial output, no temporary file and an existing output as it was. Memory stays
// bounded whatever the size of a line or of the file.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kPrecious = "bytes that must survive\n";

// Whatever the input, the reading keeps a few blocks of the file: on top of what the tool takes
// to start (about 3 MB, and some 60 MB under the sanitizers), a 50 MB input may cost 64 MB at most.
constexpr long kMaxReadingKb = 64 * 1024;

long StartUpResidentKb() {
  static const long startUp = RunCli({"--version"}, ".").maxResidentKb;
  return startUp;
}

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using CapturedStream = std::unique_ptr<std::FILE, FileCloser>;

// --- Hostile contents, run through every command ---------------------------------------------

// The inputs are written in pieces: the child's peak memory, as the system counts it, includes
// what the test process holds when it starts the child.
using InputWriter = void (*)(std::FILE *file);

void WriteInput(const std::string &path, InputWriter write) {
  const CapturedStream file(std::fopen(path.c_str(), "wb"));
  ASSERT_TRUE(file) << path;
  write(file.get());
  ASSERT_FALSE(std::ferror(file.get())) << path;
}

void RandomBytes(std::FILE *file) {
  std::mt19937 random(20240611);
  for (int i = 0; i < (1 << 20); ++i) {
    std::fputc(static_cast<int>(random() & 0xFF), file);
  }
}

const char kGlyphStart[] = "STARTCHAR 2121\nBBX 12 12 0 -2\nBITMAP\n";

// One bitmap row of ten million characters: its pieces of 511 characters fill the glyph's rows.
void TenMegabyteLine(std::FILE *file) {
  std::fputs(kGlyphStart, file);
  const std::string megabyte(1 << 20, 'F');
  for (int i = 0; i < 10; ++i) {
    std::fputs(megabyte.c_str(), file);
  }
  std::fputs("\nENDCHAR\n", file);
}

// 50 MiB of bitmap rows that are also mapping lines (Shift_JIS 8140, JIS 2121, Unicode 3000), so
// that the font commands and the table command each have real work in the whole file.
void FiftyMegabytesOfRows(std::FILE *file) {
  const char row[] = "0x8140\t0x2121\t0x3000\n";
  std::fputs(kGlyphStart, file);
  for (long size = 0; size < (50L << 20); size += sizeof row - 1) {
    std::fputs(row, file);
  }
  std::fputs("ENDCHAR\n", file);
}

// The output a command writes, and what a complete one looks like.
struct Command {
  const char *name;
  std::vector<std::string> extraArgs; // after the input; "OUT" is the output file
  const char *output;                 // "" when the result goes to standard output
  bool (*complete)(const std::string &bytes);
};

bool IsHeader(const std::string &bytes) {
  const std::string closing = "};\n#endif\n";
  return bytes.rfind("#ifndef _FONT1_H_\n", 0) == 0 && bytes.size() >= closing.size() &&
         bytes.compare(bytes.size() - closing.size(), closing.size(), closing) == 0;
}
bool IsBinary(const std::string &bytes) { return bytes.size() == 258048; }
bool IsTable(const std::string &bytes) { return bytes.size() == 131072; }
bool IsPng(const std::string &bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
bool IsPreview(const std::string &text) { return text.rfind("JIS:2121, SJIS:8140\n", 0) == 0; }
bool IsInfo(const std::string &text) { return !text.empty(); }

const Command kCommands[] = {
    {"header", {"OUT"}, "out.h", IsHeader},
    {"binary", {"OUT"}, "out.bin", IsBinary},
    {"table", {"OUT"}, "out.bin", IsTable},
    {"preview", {"2121"}, "", IsPreview},
    {"info", {}, "", IsInfo},
    {"sheet", {"OUT"}, "out.png", IsPng},
};

struct HostileContent {
  const char *name;
  InputWriter write;
};

void PrintTo(const HostileContent &content, std::ostream *out) { *out << content.name; }

const HostileContent kContents[] = {
    {"RandomBytes", RandomBytes},
    {"TenMegabyteLine", TenMegabyteLine},
    {"FiftyMegabytesOfRows", FiftyMegabytesOfRows},
};

class HostileContentTest : public testing::TestWithParam<HostileContent> {};

TEST_P(HostileContentTest, EveryCommandGivesADefinedResultInBoundedMemory) {
  TempFolder folder;
  const std::string input = folder / "input";
  WriteInput(input, GetParam().write);
  for (const Command &command : kCommands) {
    SCOPED_TRACE(command.name);
    std::vector<std::string> args{command.name, input};
    for (const std::string &arg : command.extraArgs) {
      args.push_back(arg == "OUT" ? command.output : arg);
    }
    const bool writesFile = command.output[0] != '\0';
    if (writesFile) {
      WriteFileBytes(folder / command.output, kPrecious);
    }
    const std::vector<std::string> namesBefore = folder.Names();

    const CliResult run = RunCli(args, folder.Path());

    ASSERT_NE(run.exitCode, -1) << "signal " << run.signal << "\n" << run.err;
    EXPECT_LT(run.maxResidentKb, StartUpResidentKb() + kMaxReadingKb);
    EXPECT_EQ(folder.Names(), namesBefore); // no temporary file left behind
    const std::string result = writesFile ? ReadFileBytes(folder / command.output) : run.out;
    if (run.exitCode == 0) {
      EXPECT_TRUE(command.complete(result)) << result.substr(0, 200);
    } else {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find(input + ": "), std::string::npos) << run.err;
      EXPECT_EQ(result, writesFile ? kPrecious : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Contents, HostileContentTest, testing::ValuesIn(kContents),
                         [](const testing::TestParamInfo<HostileContent> &info) {
                           return std::string(info.param.name);
                         });

// The rows that a long line or a long file give the glyph, seen through the preview.
std::string PreviewRows(InputWriter font) {
  TempFolder folder;
  WriteInput(folder / "font.bdf", font);
  const CliResult run = RunCli({"preview", "font.bdf", "2121"}, folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out.substr(run.out.find('\n') + 1);
}

std::string Rows(const std::string &row, int inked) {
  std::string rows;
  for (int r = 0; r < 16; ++r) {
    rows += (r < inked ? row : std::string(12, '.')) + "\n";
  }
  return rows;
}

TEST(HostileContentResultTest, ATenMegabyteRowFillsEveryRowWithItsPieces) {
  EXPECT_EQ(PreviewRows(TenMegabyteLine), Rows(std::string(12, '#'), 12));
}

TEST(HostileContentResultTest, FiftyMegabytesOfRowsKeepTheFirstTwelve) {
  // 0x8140: columns 0, 7 and 9.
  EXPECT_EQ(PreviewRows(FiftyMegabytesOfRows), Rows("#......#.#..", 12));
}

TEST(HostileContentResultTest, FiftyMegabytesOfMappingLinesGiveOneEntry) {
  TempFolder folder;
  WriteInput(folder / "table.txt", FiftyMegabytesOfRows);
  const CliResult run = RunCli({"table", "table.txt"}, folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string expected(131072, '\0');
  expected[2 * 0x3000] = '\x81';
  expected[2 * 0x3000 + 1] = '\x40';
  EXPECT_EQ(ReadFileBytes(folder / "table.txt.bin"), expected);
}

// A zero byte ends a line for the reader, as it ends a C string: a real font with a zero byte and
// junk at the end of every line converts exactly as the font itself.
TEST(HostileContentResultTest, ZeroBytesEndEveryLineOfARealFont) {
  for (const char *font : {"shnm6x12r.bdf", "shnmk12.bdf"}) {
    SCOPED_TRACE(font);
    const std::string clean = ReadFileBytes(TestFontPath(font));
    std::string dirty;
    for (const char c : clean) {
      if (c == '\n') {
        dirty += std::string("\0junk\0", 6);
      }
      dirty += c;
    }
    TempFolder folder;
    WriteFileBytes(folder / "clean.bdf", clean);
    WriteFileBytes(folder / "dirty.bdf", dirty);
    for (const char *command : {"header", "binary"}) {
      ASSERT_EQ(RunCli({command, "clean.bdf", "clean.out"}, folder.Path()).exitCode, 0);
      ASSERT_EQ(RunCli({command, "dirty.bdf", "dirty.out"}, folder.Path()).exitCode, 0);
      EXPECT_EQ(ReadFileBytes(folder / "dirty.out"), ReadFileBytes(folder / "clean.out"))
          << command;
    }
  }
}

// --- Hostile places --------------------------------------------------------------------------

struct HostilePlace {
  const char *name;
  std::vector<std::string> args; // "%name" is a real font, "@name" a file of the cli test data
  const char *message;           // part of the reason on standard error
  bool rootReadsAndWritesAnyway; // permissions do not stop root: skipped when running as root
};

const HostilePlace kPlaces[] = {
    // A folder opens as a stream but fails at the first read.
    {"HeaderFontIsAFolder", {"header", "folder", "out.h"}, "folder: ", false},
    {"BinaryFontIsAFolder", {"binary", "folder", "out.bin"}, "folder: ", false},
    {"PreviewFontIsAFolder", {"preview", "folder", "2121"}, "folder: ", false},
    {"SubsetTextIsAFolder",
     {"subset", "--font", "%shnmk12.bdf", "folder", "out.h"},
     "folder: is a folder, not a file",
     false},
    // Endless input stops at the limit of a text, long before memory runs out.
    {"SubsetTextIsEndless",
     {"subset", "--font", "%shnmk12.bdf", "/dev/zero", "out.h"},
     "/dev/zero: is larger than 64 MiB",
     false},
    {"InfoFontIsEndless", {"info", "/dev/zero"}, "/dev/zero: is larger than 512 MiB", false},
    {"RenderTableIsEndless",
     {"render", "--font", "%shnmk12.bdf", "--table", "/dev/zero", "亜", "out.bin"},
     "/dev/zero: is larger than 64 MiB",
     false},
    // Opens, even for root, and fails on the first read (nothing is mapped at address 0).
    {"HeaderFontFailsToRead", {"header", "/proc/self/mem", "out.h"}, "/proc/self/mem: ", false},
    {"BinaryFontFailsToRead", {"binary", "/proc/self/mem", "out.bin"}, "/proc/self/mem: ", false},
    {"PreviewFontFailsToRead", {"preview", "/proc/self/mem", "2121"}, "/proc/self/mem: ", false},
    {"TableFailsToRead", {"table", "/proc/self/mem", "out.bin"}, "/proc/self/mem: ", false},
    {"FontWithoutReadPermission", {"binary", "unreadable", "out.bin"}, "unreadable: ", true},
    {"TableWithoutReadPermission", {"table", "unreadable", "out.bin"}, "unreadable: ", true},
    // A write-only sysctl file: reading it is refused even to root.
    {"FontReadRefusedEvenToRoot",
     {"binary", "/proc/sys/vm/drop_caches", "out.bin"},
     "/proc/sys/vm/drop_caches: ",
     false},
    {"TableReadRefusedEvenToRoot",
     {"table", "/proc/sys/vm/drop_caches", "out.bin"},
     "/proc/sys/vm/drop_caches: ",
     false},
    // Outputs where no file can be created: a folder without write permission, and sysfs,
    // which refuses new files even to root.
    {"HeaderIntoReadOnlyFolder",
     {"header", "%shnm6x12r.bdf", "locked/out.h"},
     "locked/out.h: cannot create a temporary file beside it",
     true},
    {"BinaryIntoReadOnlyFolder",
     {"binary", "%shnmk12.bdf", "locked/out.bin"},
     "locked/out.bin: cannot create a temporary file beside it",
     true},
    {"TableIntoReadOnlyFolder",
     {"table", "@jis0208-sample.txt", "locked/out.bin"},
     "locked/out.bin: cannot create a temporary file beside it",
     true},
    {"HeaderIntoSysfs",
     {"header", "%shnm6x12r.bdf", "/sys/fontrel-out.h"},
     "/sys/fontrel-out.h: cannot create a temporary file beside it",
     false},
    {"TableIntoSysfs",
     {"table", "@jis0208-sample.txt", "/sys/fontrel-out.bin"},
     "/sys/fontrel-out.bin: cannot create a temporary file beside it",
     false},
};

void PrintTo(const HostilePlace &place, std::ostream *out) { *out << place.name; }

class HostilePlaceTest : public testing::TestWithParam<HostilePlace> {};

TEST_P(HostilePlaceTest, ExitsOneWithAReasonAndWritesNothing) {
  const HostilePlace &place = GetParam();
  if (place.rootReadsAndWritesAnyway && geteuid() == 0) {
    GTEST_SKIP() << "root reads and writes whatever the permissions; the /proc and /sys cases "
                    "cover these failures for root";
  }
  TempFolder folder;
  ASSERT_EQ(mkdir((folder / "folder").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "locked").c_str(), 0555), 0);
  WriteFileBytes(folder / "unreadable", ReadFileBytes(TestFontPath("shnm6x12r.bdf")));
  ASSERT_EQ(chmod((folder / "unreadable").c_str(), 0), 0);
  for (const char *output : {"out.h", "out.bin"}) {
    WriteFileBytes(folder / output, kPrecious);
  }
  const std::vector<std::string> namesBefore = folder.Names();
  std::vector<std::string> args;
  for (const std::string &arg : place.args) {
    args.push_back(arg[0] == '%'   ? TestFontPath(arg.substr(1))
                   : arg[0] == '@' ? CliDataPath(arg.substr(1))
                                   : arg);
  }

  const CliResult run = RunCli(args, folder.Path());

  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(place.message), std::string::npos) << run.err;
  EXPECT_EQ(folder.Names(), namesBefore);
  for (const char *output : {"out.h", "out.bin"}) {
    EXPECT_EQ(ReadFileBytes(folder / output), kPrecious) << output;
  }
  struct stat sysfsFile {};
  EXPECT_NE(stat("/sys/fontrel-out.h", &sysfsFile), 0);
}

// Renaming over a FIFO or a device would replace it with a plain file.
TEST(HostileTarget, AnOutputThatIsNotARegularFileIsLeftAlone) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);

  const CliResult run = RunCli({"binary", TestFontPath("shnm6x12r.bdf"), "pipe"}, folder.Path());

  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("pipe: is not a regular file"), std::string::npos) << run.err;
  struct stat after {};
  ASSERT_EQ(stat((folder / "pipe").c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

INSTANTIATE_TEST_SUITE_P(Places, HostilePlaceTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<HostilePlace> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
