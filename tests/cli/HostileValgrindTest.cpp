// fontrel-cli under Valgrind's memcheck over the real fonts: no invalid access, no use of
// uninitialised memory, no leak. Skipped where valgrind is not installed, and in the sanitizer
// build, whose executables Valgrind cannot run.
#include "support/BdfText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Exit status of valgrind when it found an error, apart from the tool's own 0 and 1.
constexpr int kValgrindFoundErrors = 99;

struct ValgrindCase {
  const char *name;
  std::vector<std::string> args; // "%name" is a real font
};

const ValgrindCase kCases[] = {
    {"HeaderOfHalfWidthFont", {"header", "%shnm6x12r.bdf", "out.h"}},
    {"HeaderOfFullWidthFont", {"header", "%shnmk12.bdf", "out.h"}},
    {"BinaryOfFullWidthFont", {"binary", "%shnmk12.bdf", "out.bin"}},
    {"BinaryOfHalfWidthFont", {"binary", "%shnm6x12r.bdf", "out.bin"}},
    {"PreviewOfFullWidthFont", {"preview", "%shnmk12.bdf", "3021"}},
    {"PreviewOfHalfWidthFont", {"preview", "%shnm6x12r.bdf", "41"}},
};

void PrintTo(const ValgrindCase &c, std::ostream *out) { *out << c.name; }

bool ValgrindInstalled() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

std::string Quoted(const std::string &arg) { return "'" + arg + "'"; }

class HostileValgrindTest : public testing::TestWithParam<ValgrindCase> {};

TEST_P(HostileValgrindTest, RunsCleanUnderMemcheck) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer build's executables do not run under valgrind";
#endif
  if (!ValgrindInstalled()) {
    GTEST_SKIP() << "valgrind is not installed";
  }
  TempFolder folder;
  std::string command = "cd " + Quoted(folder.Path()) +
                        " && valgrind --tool=memcheck --leak-check=full"
                        " --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=" +
                        std::to_string(kValgrindFoundErrors) + " --log-file=valgrind.log " +
                        Quoted(FONTREL_CLI_PATH);
  for (const std::string &arg : GetParam().args) {
    command += " " + Quoted(arg[0] == '%' ? TestFontPath(arg.substr(1)) : arg);
  }
  command += " >/dev/null";

  const int status = std::system(command.c_str());

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFileBytes(folder / "valgrind.log");
}

INSTANTIATE_TEST_SUITE_P(RealFonts, HostileValgrindTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ValgrindCase> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
