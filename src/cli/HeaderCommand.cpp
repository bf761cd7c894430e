#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/FontConversion.h"
#include "cli/FontWarnings.h"
#include "font/SingleByteHeader.h"

#include <memory>

namespace {

struct HeaderArguments : ConversionArguments {
  std::string arrayName = kClassicHeaderArrayName;
};

std::string CheckArrayName(const std::string &name) {
  return IsCIdentifier(name) ? LibraryNameClash(name) : "'" + name + "' is not a C identifier";
}

std::function<int()> DefineHeader(CLI::App &command) {
  auto arguments = std::make_shared<HeaderArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->output, "OUT.h", "the header");
  command
      .add_option("--name", arguments->arrayName,
                  "the array's name, a C identifier (FONTS if not given); the include guard "
                  "follows it")
      ->type_name("NAME")
      ->check(CLI::Validator(CheckArrayName, "", "C identifier"));
  AddStrictFlag(command, arguments->strict);
  AddFontReadingOptions(command, arguments->fontOptions);
  return [arguments] {
    return RunFontConversion(
        *arguments, ClassicFormat::Header, HeaderWarnings,
        [arguments](const GlyphSet &glyphs, const FontReport &, std::FILE *out) {
          WriteSingleByteHeader(glyphs, out, arguments->arrayName);
        });
  };
}

} // namespace

const Command kHeaderCommand = {
    "header",
    "C header of the half-width glyphs 20-df, one const array in program memory",
    "fontrel-cli header shnm6x12r.bdf font1.h --name KANA",
    nullptr,
    DefineHeader,
};
