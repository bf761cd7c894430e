#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/FontConversion.h"
#include "cli/FontWarnings.h"
#include "font/MultiByteBinary.h"

#include <memory>

namespace {

std::function<int()> DefineBinary(CLI::App &command) {
  auto arguments = std::make_shared<ConversionArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->output, "OUT.bin", "the binary");
  AddStrictFlag(command, arguments->strict);
  AddFontReadingOptions(command, arguments->fontOptions);
  return [arguments] {
    return RunFontConversion(*arguments, ClassicFormat::Binary, BinaryWarnings,
                             [](const GlyphSet &glyphs, const FontReport &report, std::FILE *out) {
                               WriteMultiByteBinary(glyphs, report.placement, out);
                             });
  };
}

} // namespace

const Command kBinaryCommand = {
    "binary",
    "258048-byte binary of the full-width glyphs in Shift_JIS order",
    "fontrel-cli binary shnmk12.bdf kanji.bin",
    nullptr,
    DefineBinary,
};
