#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "codes/JisX0208Mapping.h"
#include "codes/UnicodeTable.h"
#include "files/FileKind.h"

#include <memory>

namespace {

// The output of --builtin without OUT: what the text form names the table of JIS0208.TXT.
constexpr const char *kBuiltinDefaultOutput = "JIS0208.TXT.bin";

struct TableArguments {
  std::string table; // with --builtin, the first operand is OUT
  std::string output;
  bool builtin = false;
};

// Reads the mapping text; a file without any mapping line is no mapping text, whatever it is.
bool ReadMappingText(const std::string &path, UnicodeTable &table) {
  InputBytes input;
  if (!ReadInput(path, kTextInputLimit, input)) {
    return false;
  }
  std::size_t mappingLines = 0;
  ReadUnicodeTable(input.Bytes(), table, &mappingLines);
  if (mappingLines == 0) {
    ReportError(path, DescribeUnusableInput(
                          FileKindOfHead(input.Bytes()), "a mapping text",
                          "is a BDF font, not a mapping text",
                          "has no mapping line (Shift_JIS, JIS and Unicode in hexadecimal, "
                          "such as 0x8140<TAB>0x2121<TAB>0x3000)"));
    return false;
  }
  return true;
}

int WriteTable(const UnicodeTable &table, const std::string &output) {
  const bool written = WriteOutputFile(output, [&table](std::FILE *out) {
    WriteUnicodeTable(table, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}

int RunTable(const TableArguments &arguments) {
  auto table = std::make_unique<UnicodeTable>();
  if (arguments.builtin) {
    FillBuiltinUnicodeTable(*table);
    return WriteTable(*table, arguments.table.empty() ? kBuiltinDefaultOutput : arguments.table);
  }
  const std::string output = arguments.output.empty() ? arguments.table + ".bin" : arguments.output;
  if (!OutputIsNoInput(output, {arguments.table})) {
    return kExitFailure;
  }
  if (!ReadMappingText(arguments.table, *table)) {
    return kExitFailure;
  }
  return WriteTable(*table, output);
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
