/*
 * Declares the binary command's operands and options, and passes the parsed values to RunClassic
 * with MakeClassicBinary as the maker.
 */
#include "cli/ClassicCommand.h"
#include "cli/CommonArguments.h"

#include <memory>

namespace {

std::function<int()> DefineBinary(CLI::App &command) {
  // The options write into this object after DefineBinary has returned; the copy of the pointer in
  // the returned function keeps it alive through parsing and running.
  auto arguments = std::make_shared<ClassicArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.bin", "the binary");
  AddStrictFlag(command, arguments->options.strict);
  AddFontReadingOptions(command, arguments->fontOptions);
  return [arguments] { return RunClassic(*arguments, MakeClassicBinary); };
}

} // namespace

const Command kBinaryCommand = {
    "binary",
    "258048-byte binary of the full-width glyphs in Shift_JIS order",
    "fontrel-cli binary shnmk12.bdf kanji.bin",
    nullptr,
    DefineBinary,
};
