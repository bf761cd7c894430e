// Wrong command lines exit 2 with the usage on standard error, and touch no file.
#include "cli/CliRunner.h"
#include "cli/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>

namespace {

struct UsageCase {
  const char *name;
  std::vector<std::string> args;
};

void PrintTo(const UsageCase &value, std::ostream *out) { *out << value.name; }

const UsageCase kUsageCases[] = {
    {"NoCommand", {}},
    {"UnknownCommand", {"convert", "font.bdf", "out.h"}},
    {"HeaderWithoutOutput", {"header", "font.bdf"}},
    {"HeaderWithExtraOperand", {"header", "font.bdf", "out.h", "more"}},
    {"BinaryWithoutArguments", {"binary"}},
    {"TableWithoutInput", {"table"}},
    {"TableWithThreeOperands", {"table", "t.txt", "t.bin", "more"}},
    {"PreviewWithoutCode", {"preview", "font.bdf"}},
    {"InfoWithoutFont", {"info", "--json"}},
    {"InfoWithTwoFonts", {"info", "a.bdf", "b.bdf"}},
    {"UnknownOption", {"header", "font.bdf", "out.h", "--force"}},
    {"OptionOfAnotherCommand", {"info", "font.bdf", "--scale", "2"}},
    {"SheetScaleMissingValue", {"sheet", "font.bdf", "out.png", "--scale"}},
    {"SheetScaleZero", {"sheet", "font.bdf", "out.png", "--scale", "0"}},
    {"SheetScaleTooLarge", {"sheet", "font.bdf", "out.png", "--scale", "17"}},
    {"SheetScaleNotANumber", {"sheet", "font.bdf", "out.png", "--scale", "2x"}},
    {"SheetScaleNegative", {"sheet", "font.bdf", "out.png", "--scale", "-1"}},
    {"HelpAfterCommand", {"header", "--help"}},
};

class CliUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageTest, ExitsTwoWithUsageAndWritesNothing) {
  TempFolder folder;
  const CliResult result = RunCli(GetParam().args, folder.Path());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("Usage: fontrel-cli COMMAND"), std::string::npos) << result.err;
  EXPECT_TRUE(folder.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(WrongCommandLines, CliUsageTest, testing::ValuesIn(kUsageCases),
                         [](const testing::TestParamInfo<UsageCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(CliHelpTest, HelpListsEveryCommandOnStandardOutput) {
  TempFolder folder;
  const CliResult result = RunCli({"--help"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  for (const char *command : {"header", "binary", "table", "preview", "info", "sheet"}) {
    EXPECT_NE(result.out.find(std::string("  ") + command + " "), std::string::npos) << command;
  }
}

TEST(CliHelpTest, VersionIsOneLine) {
  TempFolder folder;
  const CliResult result = RunCli({"--version"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(std::regex_match(result.out, std::regex("fontrel-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << result.out;
}

} // namespace
