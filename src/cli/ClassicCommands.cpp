// header and binary: the classic outputs of one font, declared alike but for header's --name.
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "convert/ClassicOutputs.h"
#include "font/SingleByteHeader.h"

#include <memory>

namespace {

using MakeClassic = Product (*)(const OpenedFont &, const ClassicOptions &);

// The command's options are bound to these fields, so they are filled while the line is parsed and
// read only when the command runs.
struct ClassicArguments {
  std::string font;
  FontOptions fontOptions;
  ClassicOptions options;
};

// The output path is checked against the font before the font is opened, so a clash ends the run
// with nothing read. A font that does not open gives kExitFailure; otherwise FinishProduct decides
// the exit status.
int RunClassic(const ClassicArguments &arguments, MakeClassic make) {
  if (!OutputIsNoInput(arguments.options.output, {arguments.font})) {
    return kExitFailure;
  }
  Inputs inputs;
  const auto font = OpenFontFile(arguments.font, arguments.fontOptions, inputs);
  return font ? FinishProduct(make(*font, arguments.options)) : kExitFailure;
}

// What both end with: --strict, how the font is read, and what runs the command.
std::function<int()> AddClassicOptions(CLI::App &command,
                                       const std::shared_ptr<ClassicArguments> &arguments,
                                       MakeClassic make) {
  command.add_flag("--strict", arguments->options.strict,
                   "a warning is an error: exit 1 and leave the output as it was");
  AddFontReadingOptions(command, arguments->fontOptions);
  // Holds the shared pointer by value: the options above refer into *arguments, which must outlive
  // the define function and still be there when the parsed command runs.
  return [arguments, make] { return RunClassic(*arguments, make); };
}

// Follows CLI11's rule for checks: an empty string accepts the value, other text is the error. The
// identifier test comes first, so "9A" is reported as no C identifier and LibraryNameClash is
// asked only about identifiers.
std::string CheckArrayName(const std::string &name) {
  return IsCIdentifier(name) ? LibraryNameClash(name) : "'" + name + "' is not a C identifier";
}

std::function<int()> DefineHeader(CLI::App &command) {
  auto arguments = std::make_shared<ClassicArguments>();
  // Set before parsing because CLI11 leaves a bound variable alone when its option is absent; this
  // value is then the array's name.
  arguments->options.arrayName = kClassicHeaderArrayName;
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.h", "the header");
  command
      .add_option("--name", arguments->options.arrayName,
                  "the array's name, a C identifier (FONTS if not given); the include guard "
                  "follows it")
      ->type_name("NAME")
      ->check(CLI::Validator(CheckArrayName, "", "C identifier"));
  return AddClassicOptions(command, arguments, MakeClassicHeader);
}

// Leaves arrayName as ClassicOptions sets it, since this command declares no option for it.
std::function<int()> DefineBinary(CLI::App &command) {
  auto arguments = std::make_shared<ClassicArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.bin", "the binary");
  return AddClassicOptions(command, arguments, MakeClassicBinary);
}

} // namespace

const Command kHeaderCommand = {
    "header",
    "C header of the half-width glyphs 20-df, one const array in program memory",
    "fontrel-cli header shnm6x12r.bdf font1.h --name KANA",
    nullptr,
    DefineHeader,
};

const Command kBinaryCommand = {
    "binary",
    "258048-byte binary of the full-width glyphs in Shift_JIS order",
    "fontrel-cli binary shnmk12.bdf kanji.bin",
    nullptr,
    DefineBinary,
};
