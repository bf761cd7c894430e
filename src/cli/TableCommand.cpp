/*
 * Writes the Unicode to Shift_JIS table, made from a mapping text or from the built-in mapping.
 * The meaning of the operands depends on --builtin, so DefineTable leaves both optional to CLI11
 * and checks the combination when parsing is complete. RunTable relies on that check: it takes the
 * first operand as the output with --builtin and as the input without it.
 */
#include "cli/Command.h"
#include "cli/ExitCode.h"
#include "cli/Inputs.h"
#include "cli/OutputWriting.h"
#include "convert/UnicodeTableOutput.h"

#include <memory>

namespace {

// The output of --builtin without OUT: what the text form names the table of JIS0208.TXT.
constexpr const char *kBuiltinDefaultOutput = "JIS0208.TXT.bin";

struct TableArguments {
  std::string table; // with --builtin, the first operand is OUT
  std::string output;
  bool builtin = false;
};

int RunTable(const TableArguments &arguments) {
  // In table --builtin unicode.bin the first operand lands in table, so that is where the output's
  // name is found. The null pointer asks for the built-in mapping; no file is read, so there is no
  // input to compare the output with.
  if (arguments.builtin) {
    return FinishProduct(MakeUnicodeTable(nullptr, arguments.table.empty() ? kBuiltinDefaultOutput
                                                                           : arguments.table));
  }
  // The extension is added, not replaced: JIS0208.TXT gives JIS0208.TXT.bin.
  const std::string output = arguments.output.empty() ? arguments.table + ".bin" : arguments.output;
  Inputs inputs;
  // The comparison comes first, and the short circuit means that nothing is read if the output is
  // the input.
  if (!OutputIsNoInput(output, {arguments.table}) ||
      !inputs.Read(arguments.table, kTextInputLimit)) {
    return kExitFailure;
  }
  return FinishProduct(MakeUnicodeTable(&inputs.Last(), output));
}

std::function<int()> DefineTable(CLI::App &command) {
  auto arguments = std::make_shared<TableArguments>();
  command.add_option("TABLE.txt", arguments->table, "the JIS X 0208 mapping text to read");
  command.add_option("OUT", arguments->output,
                     "the table to write (TABLE.txt.bin if not given, " +
                         std::string(kBuiltinDefaultOutput) +
                         " with --builtin); - writes it to standard output");
  command.add_flag("--builtin", arguments->builtin,
                   "the table of the built-in JIS X 0208 mapping, the same bytes as the table of "
                   "the mapping text");
  // Which operands there are depends on --builtin, which CLI11 cannot say by itself.
  command.parse_complete_callback([arguments] {
    // With --builtin the one permitted operand fills table, so anything in output is a second
    // operand. Throwing CLI11's own error here makes it a parsing error, raised before RunTable
    // can start.
    if (arguments->builtin && !arguments->output.empty()) {
      throw CLI::ValidationError("--builtin takes no TABLE.txt, only OUT");
    }
    if (!arguments->builtin && arguments->table.empty()) {
      throw CLI::ValidationError("TABLE.txt is required (or --builtin)");
    }
  });
  return [arguments] { return RunTable(*arguments); };
}

} // namespace

const Command kTableCommand = {
    "table",
    "131072-byte Unicode to Shift_JIS table",
    "fontrel-cli table JIS0208.TXT unicode.bin",
    "TABLE.txt [OUT] | --builtin [OUT]",
    DefineTable,
};
