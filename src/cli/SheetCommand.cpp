/*
 * Writes a picture of a font's glyphs, or of those in a range of codes. DefineSheet binds the
 * operands and options to a shared SheetArguments, which the function it returns hands to RunSheet
 * after parsing. RunSheet refuses an output that is also the font, opens the font, completes the
 * options with the range and passes the sheet to FinishProduct as a picture.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "codes/CodeText.h"
#include "convert/PictureOutputs.h"

#include <memory>

namespace {

struct SheetArguments {
  std::string font;
  FontOptions fontOptions;
  SheetOptions options;
  std::string range;
};

int RunSheet(const SheetArguments &arguments) {
  if (!OutputIsNoInput(arguments.options.output, {arguments.font})) {
    return kExitFailure;
  }
  Inputs inputs;
  const auto font = OpenFontFile(arguments.font, arguments.fontOptions, inputs);
  if (!font) {
    return kExitFailure;
  }
  // The arguments are const, so the range is filled in on a copy. An empty text leaves the range
  // as SheetOptions starts it; any other has passed ParseHexRange as the option's check.
  SheetOptions options = arguments.options;
  if (!arguments.range.empty()) {
    options.range = ParseHexRange(arguments.range);
  }
  return FinishProduct(MakeSheet(*font, options), OutputKind::Picture);
}

std::function<int()> DefineSheet(CLI::App &command) {
  auto arguments = std::make_shared<SheetArguments>();
  // CLI11 fills operands in the order they are added, so the font has to be added before the
  // output.
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.png", "the picture");
  AddScaleOption(command, arguments->options.scale, "pixels per glyph pixel");
  command
      .add_option("--range", arguments->range,
                  "only the glyphs with codes FIRST to LAST (or one CODE), in hexadecimal")
      ->type_name("FIRST-LAST")
      ->check(ValueCheck(ParseHexRange, "FIRST-LAST or one CODE, in hexadecimal", "range"));
  AddFontReadingOptions(command, arguments->fontOptions);
  return [arguments] { return RunSheet(*arguments); };
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "every glyph as the display gets it, on a PNG",
    "fontrel-cli sheet shnmk12.bdf kanji.png --range 3021-307e --scale 3",
    nullptr,
    DefineSheet,
};
