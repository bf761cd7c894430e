#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "codes/UnicodeTable.h"

#include <memory>

namespace {

int RunTable(const CommandArguments &arguments) {
  const std::string &tablePath = arguments.operands[0];
  const std::string outputPath =
      arguments.operands.size() > 1 ? arguments.operands[1] : tablePath + ".bin";
  auto table = std::make_unique<UnicodeTable>();
  {
    const StdioFile input = OpenInput(tablePath);
    if (!input) {
      return kExitFailure;
    }
    // A table cut short by a read error would look complete to the firmware; write none.
    if (!ReadUnicodeTable(input.Get(), *table)) {
      ReportError(tablePath, "cannot read the mapping table");
      return kExitFailure;
    }
  }
  const bool written = WriteOutputFile(outputPath, [&table](std::FILE *out) {
    WriteUnicodeTable(*table, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kTableCommand = {
    "table",
    "TABLE.txt [OUT]",
    "Unicode to Shift_JIS table; OUT is TABLE.txt.bin if not given",
    {},
    1,
    2,
    RunTable,
};
