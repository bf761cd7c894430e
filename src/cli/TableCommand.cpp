#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/InputKind.h"
#include "cli/OutputWriting.h"
#include "codes/UnicodeTable.h"

#include <memory>

namespace {

struct TableArguments {
  std::string table;
  std::string output;
};

// Reads the mapping text; a file without any mapping line is no mapping text, whatever it is.
bool ReadMappingText(const std::string &path, UnicodeTable &table) {
  const StdioFile input = OpenInput(path);
  if (!input) {
    return false;
  }
  std::size_t mappingLines = 0;
  // A table cut short by a read error would look complete to the firmware; write none.
  if (!ReadUnicodeTable(input.Get(), table, &mappingLines)) {
    ReportError(path, "cannot read the mapping table");
    return false;
  }
  if (mappingLines == 0) {
    ReportError(path, DescribeUnusableInput(
                          SniffFileKind(input.Get()), "a mapping text",
                          "is a BDF font, not a mapping text",
                          "has no mapping line (Shift_JIS, JIS and Unicode in hexadecimal, "
                          "such as 0x8140<TAB>0x2121<TAB>0x3000)"));
    return false;
  }
  return true;
}

int RunTable(const TableArguments &arguments) {
  const std::string output = arguments.output.empty() ? arguments.table + ".bin" : arguments.output;
  if (!OutputIsNoInput(output, {arguments.table})) {
    return kExitFailure;
  }
  auto table = std::make_unique<UnicodeTable>();
  if (!ReadMappingText(arguments.table, *table)) {
    return kExitFailure;
  }
  const bool written = WriteOutputFile(output, [&table](std::FILE *out) {
    WriteUnicodeTable(*table, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}

std::function<int()> DefineTable(CLI::App &command) {
  auto arguments = std::make_shared<TableArguments>();
  command.add_option("TABLE.txt", arguments->table, "the JIS X 0208 mapping text to read")
      ->required();
  command.add_option("OUT", arguments->output,
                     "the table to write (TABLE.txt.bin if not given); - writes it to standard "
                     "output");
  return [arguments] { return RunTable(*arguments); };
}

} // namespace

const Command kTableCommand = {
    "table",
    "131072-byte Unicode to Shift_JIS table",
    "fontrel-cli table JIS0208.TXT unicode.bin",
    DefineTable,
};
