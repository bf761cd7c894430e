// Every failure exits 1 with its reason and the file's name on standard error, and leaves no
// output: no new file, and an existing output byte for byte as it was.
#include "font/WindowBdfReader.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <ostream>

namespace {

// Runs the command in a fresh TempFolder under conditions that must make it fail, and checks the
// exit code, the message and, where a file would be written, what is left on disk. Where a test
// names an output file, kPrecious is put there first, so a command that opens its output too early
// shows up as lost bytes. Arguments pass through Resolve in the table-driven tests. Besides bad
// inputs and targets, writing itself is made to fail, by a file size limit and by a full device.
const std::string kPrecious = "bytes that must survive\n";

// With an empty output nothing is put there before the run: the command writes no file, or its
// target is a folder or lies in a missing one. The message is searched for inside standard error,
// so it can start at the file's name and leave out the directory that Resolve adds.
struct ErrorCase {
  const char *name;
  std::vector<std::string> args; // "@name" is a file of the test data, "%name" a real font
  std::string message;           // on standard error
  std::string output;            // the output file the command would write
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase; a case is then printed by its name and not as raw bytes.
void PrintTo(const ErrorCase &value, std::ostream *out) { *out << value.name; }

// The mark is cut off before the lookup: "%shnmk12.bdf" becomes TestFontPath("shnmk12.bdf"). Names
// without a mark stay relative, to be found in the test's folder.
std::string Resolve(const std::string &arg) {
  if (!arg.empty() && arg[0] == '@') {
    return CliDataPath(arg.substr(1));
  }
  if (!arg.empty() && arg[0] == '%') {
    return TestFontPath(arg.substr(1));
  }
  return arg;
}

const ErrorCase kErrorCases[] = {
    {"HeaderFontMissing",
     {"header", "missing.bdf", "out.h"},
     "missing.bdf: cannot open: No such file or directory",
     "out.h"},
    {"BinaryFontMissing",
     {"binary", "missing.bdf", "out.bin"},
     "missing.bdf: cannot open: No such file or directory",
     "out.bin"},
    {"HeaderNotAscending",
     {"header", "@not-ascending.bdf", "out.h"},
     std::string("not-ascending.bdf: ") + kBdfNotAscendingMessage,
     "out.h"},
    {"BinaryNotAscending",
     {"binary", "@not-ascending.bdf", "out.bin"},
     std::string("not-ascending.bdf: ") + kBdfNotAscendingMessage,
     "out.bin"},
    {"BinaryWrongSize",
     {"binary", "@wrong-size.bdf", "out.bin"},
     std::string("wrong-size.bdf: ") + kBdfWrongSizeMessage,
     "out.bin"},
    {"SheetWrongSize",
     {"sheet", "@mixed-sizes.bdf", "out.png"},
     std::string("mixed-sizes.bdf: ") + kBdfWrongSizeMessage,
     "out.png"},
    {"SheetFontIsAFolder",
     {"sheet", "folder", "out.png"},
     "folder: is a folder, not a file",
     "out.png"},
    {"PreviewNotAscending",
     {"preview", "@not-ascending.bdf", "2121"},
     std::string("not-ascending.bdf: ") + kBdfNotAscendingMessage,
     ""},
    {"InfoWrongSize",
     {"info", "@mixed-sizes.bdf", "--json"},
     std::string("mixed-sizes.bdf: ") + kBdfWrongSizeMessage,
     ""},
    {"InfoFontIsAFolder", {"info", "folder"}, "folder: is a folder, not a file", ""},
    {"TableMissing",
     {"table", "missing.txt", "out.bin"},
     "missing.txt: cannot open: No such file or directory",
     "out.bin"},
    {"TableDefaultOutputOfMissingInput",
     {"table", "missing.txt"},
     "missing.txt: cannot open: No such file or directory",
     "missing.txt.bin"},
    {"TableIsAFolder",
     {"table", "folder", "out.bin"},
     "folder: is a folder, not a file",
     "out.bin"},
    {"HeaderIntoMissingFolder",
     {"header", "%shnm6x12r.bdf", "no/such/out.h"},
     "no/such/out.h: cannot create a temporary file beside it: No such file or directory",
     ""},
    {"BinaryOverAFolder",
     {"binary", "%shnmk12.bdf", "folder"},
     "folder: cannot replace: Is a directory",
     ""},
    {"TableOverAFolder",
     {"table", "@jis0208-sample.txt", "folder"},
     "folder: cannot replace: Is a directory",
     ""},
    {"SheetOverAFolder",
     {"sheet", "@odd-glyphs.bdf", "folder"},
     "folder: cannot replace: Is a directory",
     ""},
};

class CliErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrorTest, ExitsOneWithReasonAndLeavesNoOutput) {
  const ErrorCase &error = GetParam();
  TempFolder folder;
  ASSERT_EQ(mkdir((folder / "folder").c_str(), 0755), 0);
  if (!error.output.empty()) {
    WriteFileBytes(folder / error.output, kPrecious);
  }
  // Taken after the subfolder and the old output exist, so that neither counts as new after the
  // run.
  const std::vector<std::string> namesBefore = folder.Names();
  std::vector<std::string> args;
  for (const std::string &arg : error.args) {
    args.push_back(Resolve(arg));
  }

  const CliResult result = RunCli(args, folder.Path());

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(error.message), std::string::npos) << result.err;
  // Equal names rule out a stray temporary file as well as a new output; the bytes of an existing
  // output need their own check.
  EXPECT_EQ(folder.Names(), namesBefore);
  if (!error.output.empty()) {
    EXPECT_EQ(ReadFileBytes(folder / error.output), kPrecious);
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, CliErrorTest, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase> &info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name once in the suite, so a new case must be named within those
                           // bounds.
                           return std::string(info.param.name);
                         });

// A write that fails half way (here: past a file size limit, as on a full disk) must leave
// neither a truncated output nor the temporary file.
struct WriteFailureCase {
  const char *name;
  std::vector<std::string> args;
  std::string output;
};

void PrintTo(const WriteFailureCase &value, std::ostream *out) { *out << value.name; }

// Each command must produce more than 4096 bytes, the limit set below, or its write would succeed
// and the exit code would be 0.
const WriteFailureCase kWriteFailureCases[] = {
    {"Header", {"header", "%shnmk12.bdf", "out.h"}, "out.h"},
    {"Binary", {"binary", "%shnmk12.bdf", "out.bin"}, "out.bin"},
    {"Table", {"table", "@jis0208-sample.txt", "out.bin"}, "out.bin"},
    {"Sheet", {"sheet", "%shnmk12.bdf", "out.png"}, "out.png"},
};

class CliWriteFailureTest : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(CliWriteFailureTest, KeepsTheOldOutputAndRemovesTheTemporary) {
  TempFolder folder;
  WriteFileBytes(folder / GetParam().output, kPrecious);
  std::vector<std::string> args;
  for (const std::string &arg : GetParam().args) {
    args.push_back(Resolve(arg));
  }

  const CliResult result = RunCli(args, folder.Path(), [] {
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Exit code 1
    // with a message therefore needs that signal kept from killing the command, so that the write
    // returns EFBIG.
    const rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  });

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(GetParam().output + ": cannot write"), std::string::npos) << result.err;
  // This test makes no subfolder, so the old output is the one name that may remain; a leftover
  // temporary file would add a second.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{GetParam().output});
  EXPECT_EQ(ReadFileBytes(folder / GetParam().output), kPrecious);
}

INSTANTIATE_TEST_SUITE_P(FileSizeLimit, CliWriteFailureTest, testing::ValuesIn(kWriteFailureCases),
                         [](const testing::TestParamInfo<WriteFailureCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(CliStandardOutputTest, FullStandardOutputIsAFailure) {
  TempFolder folder;
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"preview", TestFontPath("shnmk12.bdf"), "3021"},
        std::vector<std::string>{"info", TestFontPath("shnmk12.bdf"), "--json"}}) {
    // On Linux every write to /dev/full fails with ENOSPC. Buffered output meets that error only
    // when it is flushed, so the flush has to be checked before success is reported.
    const CliResult result = RunCliWithOutputTo(args, folder.Path(), "/dev/full");
    EXPECT_EQ(result.exitCode, 1) << args[0];
    EXPECT_NE(result.err.find("standard output: cannot write"), std::string::npos) << result.err;
  }
}

} // namespace
