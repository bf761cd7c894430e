// The command-line conventions: help where users look for it, one line and a pointer to the help
// for a wrong command line (exit 2), and no file touched by either.
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>

namespace {

// Starts the command-line tool through RunCli with a temporary folder as its working folder, and
// judges the result by exit code and output streams. Two tables drive the parameterized suites: a
// row of kUsageCases becomes one CliUsageTest and a row of kHelpCases one CliHelpCaseTest, so a
// new case of either kind is a new row, not new code. The single tests at the end hold checks that
// do not fit the rows. Tests share no state beyond the constant tables, so they can run in any
// order.
std::string FirstLine(const std::string &text) { return text.substr(0, text.find('\n')); }

// A wrong command line: exit 2, nothing on standard output, and on standard error exactly
// "fontrel-cli: PROBLEM" and "try 'fontrel-cli [COMMAND ]--help'".
struct UsageCase {
  // Ends the name of the generated test, so gtest needs it unique within the table and made of
  // letters, digits and underscores only.
  const char *name;
  std::vector<std::string> args;
  // Compared as a whole, so it carries the program's prefix but no newline; the test adds that.
  const char *problem; // the first line of standard error
  const char *helpFor; // the command whose help the second line names, "" for the overview
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of UsageCase;
// without it a failed case would show the raw bytes of the struct.
void PrintTo(const UsageCase &value, std::ostream *out) { *out << value.name; }

// The files named here do not exist in the empty working folder, so these messages have to come
// from the command line alone. Several rows sit right beside a limit: 0 and 17 around the scale's
// 1 to 16, U+110000 one past the last Unicode code U+10FFFF, and 307e-3021, whose first code is
// the larger. "--name=" counts as a missing value, while "-1" after --scale is taken as its value,
// not as an option. The bytes c3 a9 are é in UTF-8.
const UsageCase kUsageCases[] = {
    {"UnknownCommand",
     {"convert", "font.bdf", "out.h"},
     "fontrel-cli: unknown command 'convert'",
     ""},
    {"MistypedCommand",
     {"heder", "font.bdf", "out.h"},
     "fontrel-cli: unknown command 'heder'; did you mean 'header'?",
     ""},
    {"MistypedCommandSwapped",
     {"tabel"},
     "fontrel-cli: unknown command 'tabel'; did you mean 'table'?",
     ""},
    {"HelpOfUnknownCommand",
     {"help", "previw"},
     "fontrel-cli: unknown command 'previw'; did you mean 'preview'?",
     ""},
    {"VersionWithExtraArgument",
     {"--version", "extra"},
     "fontrel-cli: The following argument was not expected: extra",
     ""},
    {"UnknownProgramOption",
     {"--force"},
     "fontrel-cli: The following argument was not expected: --force",
     ""},
    {"HeaderWithoutOutput",
     {"header", "font.bdf"},
     "fontrel-cli: header: OUT.h is required",
     "header"},
    {"HeaderWithExtraOperand",
     {"header", "font.bdf", "out.h", "more"},
     "fontrel-cli: header: The following argument was not expected: more",
     "header"},
    {"BinaryWithoutArguments", {"binary"}, "fontrel-cli: binary: FONT.bdf is required", "binary"},
    {"TableWithoutInput",
     {"table"},
     "fontrel-cli: table: TABLE.txt is required (or --builtin)",
     "table"},
    {"TableBuiltinWithTwoOperands",
     {"table", "--builtin", "t.txt", "t.bin"},
     "fontrel-cli: table: --builtin takes no TABLE.txt, only OUT",
     "table"},
    {"TableWithThreeOperands",
     {"table", "t.txt", "t.bin", "more"},
     "fontrel-cli: table: The following argument was not expected: more",
     "table"},
    {"PreviewWithoutCode",
     {"preview", "font.bdf"},
     "fontrel-cli: preview: CODE is required",
     "preview"},
    {"InfoWithoutFont", {"info", "--json"}, "fontrel-cli: info: FONT.bdf is required", "info"},
    {"InfoWithTwoFonts",
     {"info", "a.bdf", "b.bdf"},
     "fontrel-cli: info: The following argument was not expected: b.bdf",
     "info"},
    {"UnknownOption",
     {"header", "font.bdf", "out.h", "--force"},
     "fontrel-cli: header: unknown option '--force'; did you mean '--face'?",
     "header"},
    {"OptionOfAnotherCommand",
     {"info", "font.bdf", "--scale", "2"},
     "fontrel-cli: info: unknown option '--scale'",
     "info"},
    {"SheetScaleMissingValue",
     {"sheet", "font.bdf", "out.png", "--scale"},
     "fontrel-cli: sheet: --scale: 1 required N missing",
     "sheet"},
    {"SheetScaleZero",
     {"sheet", "font.bdf", "out.png", "--scale", "0"},
     "fontrel-cli: sheet: --scale: '0' is not a whole number from 1 to 16",
     "sheet"},
    {"SheetScaleTooLarge",
     {"sheet", "font.bdf", "out.png", "--scale=17"},
     "fontrel-cli: sheet: --scale: '17' is not a whole number from 1 to 16",
     "sheet"},
    {"SheetScaleNotANumber",
     {"sheet", "font.bdf", "out.png", "--scale", "2x"},
     "fontrel-cli: sheet: --scale: '2x' is not a whole number from 1 to 16",
     "sheet"},
    {"SheetScaleNegative",
     {"sheet", "font.bdf", "out.png", "--scale", "-1"},
     "fontrel-cli: sheet: --scale: '-1' is not a whole number from 1 to 16",
     "sheet"},
    {"SheetRangeBackwards",
     {"sheet", "font.bdf", "out.png", "--range=307e-3021"},
     "fontrel-cli: sheet: --range: '307e-3021' is not FIRST-LAST or one CODE, in hexadecimal",
     "sheet"},
    {"SheetRangeNotHexadecimal",
     {"sheet", "font.bdf", "out.png", "--range", "kanji"},
     "fontrel-cli: sheet: --range: 'kanji' is not FIRST-LAST or one CODE, in hexadecimal",
     "sheet"},
    {"HeaderNameNotAnIdentifier",
     {"header", "font.bdf", "out.h", "--name", "2fonts"},
     "fontrel-cli: header: --name: '2fonts' is not a C identifier",
     "header"},
    {"HeaderNameEmpty",
     {"header", "font.bdf", "out.h", "--name="},
     "fontrel-cli: header: --name: 1 required NAME missing",
     "header"},
    {"PreviewCodeNotHexadecimal",
     {"preview", "font.bdf", "zz"},
     "fontrel-cli: preview: CODE: 'zz' is not a code: give it in hexadecimal (3021), as U+4E9C, "
     "or as one character that has a JIS code",
     "preview"},
    {"PreviewCodeWithTrailingText",
     {"preview", "font.bdf", "3021x"},
     "fontrel-cli: preview: CODE: '3021x' is not a code: give it in hexadecimal (3021), as "
     "U+4E9C, or as one character that has a JIS code",
     "preview"},
    {"PreviewCodePastUnicode",
     {"preview", "font.bdf", "U+110000"},
     "fontrel-cli: preview: CODE: 'U+110000' is not a code: give it in hexadecimal (3021), as "
     "U+4E9C, or as one character that has a JIS code",
     "preview"},
    {"PreviewCharacterWithoutJisCode",
     {"preview", "font.bdf", "\xc3\xa9"},
     "fontrel-cli: preview: CODE: '\xc3\xa9' is not a code: give it in hexadecimal (3021), as "
     "U+4E9C, or as one character that has a JIS code",
     "preview"},
};

class CliUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageTest, ExitsTwoWithOneLineAndWhereToLook) {
  const UsageCase &usage = GetParam();
  // Has to live until the last check, because it is both where the tool runs and where stray files
  // are looked for.
  TempFolder folder;
  const CliResult result = RunCli(usage.args, folder.Path());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  // The space belongs to the command name, so that an empty name leaves no double space: "header"
  // gives 'fontrel-cli header --help', and "" gives 'fontrel-cli --help'.
  const std::string helpFor = *usage.helpFor == '\0' ? "" : std::string(usage.helpFor) + " ";
  // Equality, not a search: a third line, a missing final newline or a usage text printed along
  // with the error fails the case.
  EXPECT_EQ(result.err, std::string(usage.problem) + "\ntry 'fontrel-cli " + helpFor + "--help'\n");
  // Relative names such as out.h would land in this folder, so an output created before the error
  // was noticed shows up here.
  EXPECT_TRUE(folder.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(WrongCommandLines, CliUsageTest, testing::ValuesIn(kUsageCases),
                         [](const testing::TestParamInfo<UsageCase> &info) {
                           // Replaces gtest's default numbering, so a failure names its row, as in
                           // SheetScaleZero, and keeps that name when rows are added or moved.
                           return std::string(info.param.name);
                         });

// Help, asked for in any of the usual ways: exit 0, on standard output.
struct HelpCase {
  const char *name;
  std::vector<std::string> args;
  // The usage has to be one unwrapped line, however long: the literals below are split only in the
  // source and join without a newline.
  const char *firstLine;
};

void PrintTo(const HelpCase &value, std::ostream *out) { *out << value.name; }

// A request for help wins over what else is wrong or absent: "preview --help" lacks its operands
// and "table t.txt --help" names a file that does not exist, yet both must succeed. The two routes
// to the help of header expect the same line.
const HelpCase kHelpCases[] = {
    {"LongOption", {"--help"}, "Usage: fontrel-cli COMMAND ARGUMENTS"},
    {"ShortOption", {"-h"}, "Usage: fontrel-cli COMMAND ARGUMENTS"},
    {"HelpCommand", {"help"}, "Usage: fontrel-cli COMMAND ARGUMENTS"},
    {"HelpOfHelp", {"help", "help"}, "Usage: fontrel-cli COMMAND ARGUMENTS"},
    {"HelpCommandOfHeader",
     {"help", "header"},
     "Usage: fontrel-cli header FONT.bdf OUT.h [--name NAME] [--strict] [--codes name|encoding] "
     "[--size PIXELS] [--face N]"},
    {"HeaderLongOption",
     {"header", "--help"},
     "Usage: fontrel-cli header FONT.bdf OUT.h [--name NAME] [--strict] [--codes name|encoding] "
     "[--size PIXELS] [--face N]"},
    {"BinaryShortOption",
     {"binary", "-h"},
     "Usage: fontrel-cli binary FONT.bdf OUT.bin [--strict] [--codes name|encoding] "
     "[--size PIXELS] [--face N]"},
    {"TableAfterOperands",
     {"table", "t.txt", "--help"},
     "Usage: fontrel-cli table TABLE.txt [OUT] | --builtin [OUT]"},
    {"Preview",
     {"preview", "--help"},
     "Usage: fontrel-cli preview FONT.bdf CODE [--codes name|encoding] "
     "[--size PIXELS] [--face N]"},
    {"Info",
     {"info", "-h"},
     "Usage: fontrel-cli info FONT.bdf [--json] [--codes name|encoding] "
     "[--size PIXELS] [--face N]"},
    {"Sheet",
     {"sheet", "--help"},
     "Usage: fontrel-cli sheet FONT.bdf OUT.png [--scale N] [--range FIRST-LAST] [--codes "
     "name|encoding] [--size PIXELS] [--face N]"},
};

class CliHelpCaseTest : public testing::TestWithParam<HelpCase> {};

TEST_P(CliHelpCaseTest, PrintsHelpOnStandardOutput) {
  TempFolder folder;
  const CliResult result = RunCli(GetParam().args, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // Only the first line is pinned, so the text below it can change freely. Output without a
  // newline is compared whole, and empty output fails.
  EXPECT_EQ(FirstLine(result.out), GetParam().firstLine);
  EXPECT_TRUE(folder.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(Help, CliHelpCaseTest, testing::ValuesIn(kHelpCases),
                         [](const testing::TestParamInfo<HelpCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(CliHelpTest, HelpListsEveryCommandOnStandardOutput) {
  TempFolder folder;
  const CliResult result = RunCli({"--help"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  for (const char *command : {"header", "binary", "table", "preview", "info", "sheet", "help"}) {
    // The newline and two spaces tie the match to the start of a list entry, and the space after
    // the name rules out longer words, so a command mentioned only in running text does not count.
    EXPECT_NE(result.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  }
}

// Each command's help shows every option it takes and a whole example command line.
TEST(CliHelpTest, CommandHelpHasItsOptionsAndAnExample) {
  TempFolder folder;
  const CliResult result = RunCli({"header", "--help"}, folder.Path());
  // The leading newline and indentation matter: the usage line already contains "[--name NAME]"
  // and "[--strict]", so a search for the bare option would pass even if its description were
  // gone.
  for (const char *part : {"\n  --name NAME ", "\n  --strict ", "\n  -h, --help ",
                           "\nExample:\n  fontrel-cli header "}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
  }
}

TEST(CliHelpTest, NoCommandShowsTheOverviewOnStandardErrorAndExitsTwo) {
  TempFolder folder;
  const CliResult result = RunCli({}, folder.Path());
  // This is why the case is not a row of either table: it fails like a wrong command line, but
  // prints the overview instead of a problem and a pointer.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(FirstLine(result.err), "Usage: fontrel-cli COMMAND ARGUMENTS");
}

TEST(CliHelpTest, VersionIsOneLine) {
  TempFolder folder;
  const CliResult result = RunCli({"--version"}, folder.Path());
  EXPECT_EQ(result.exitCode, 0);
  // regex_match has to cover the whole output, including the newline, so text before or after the
  // version fails. "fontrel-cli 1.20.3" with its newline passes and "fontrel-cli 1.20" does not;
  // the numbers themselves are free, so a new version needs no edit here.
  EXPECT_TRUE(std::regex_match(result.out, std::regex("fontrel-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << result.out;
}

} // namespace
