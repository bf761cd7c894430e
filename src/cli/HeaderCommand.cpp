/*
 * Defines the header command: its options are bound to one arguments object, and the function
 * returned runs the conversion on that object. Parsing has to come between the two, as it fills in
 * the values.
 */
#include "cli/ClassicCommand.h"
#include "cli/CommonArguments.h"
#include "font/SingleByteHeader.h"

#include <memory>

namespace {

std::string CheckArrayName(const std::string &name) {
  // An empty result accepts the name, as CLI11 validators work. "2font" fails as an identifier,
  // while FONTREL_X passes that test and is turned down by LibraryNameClash.
  return IsCIdentifier(name) ? LibraryNameClash(name) : "'" + name + "' is not a C identifier";
}

std::function<int()> DefineHeader(CLI::App &command) {
  // Shared because CLI11 writes to these fields after this function has returned; the returned
  // lambda holds the pointer and keeps them alive.
  auto arguments = std::make_shared<ClassicArguments>();
  // Set before parsing, so it stays when --name is not given.
  arguments->options.arrayName = kClassicHeaderArrayName;
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.h", "the header");
  command
      .add_option("--name", arguments->options.arrayName,
                  "the array's name, a C identifier (FONTS if not given); the include guard "
                  "follows it")
      ->type_name("NAME")
      ->check(CLI::Validator(CheckArrayName, "", "C identifier"));
  AddStrictFlag(command, arguments->options.strict);
  AddFontReadingOptions(command, arguments->fontOptions);
  return [arguments] { return RunClassic(*arguments, MakeClassicHeader); };
}

} // namespace

const Command kHeaderCommand = {
    "header",
    "C header of the half-width glyphs 20-df, one const array in program memory",
    "fontrel-cli header shnm6x12r.bdf font1.h --name KANA",
    nullptr,
    DefineHeader,
};
