#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "codes/CodeText.h"
#include "convert/PictureOutputs.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace {

struct SheetArguments {
  std::string font;
  FontOptions fontOptions;
  SheetOptions options;
  std::string range;
};

struct CodeRange {
  int32_t first;
  int32_t last;
};

// "3021-307e" or one code "3021", in hexadecimal.
std::optional<CodeRange> ParseRange(const std::string &text) {
  const std::size_t dash = text.find('-');
  const std::optional<int32_t> first = ParseHexCode(text.substr(0, dash));
  const std::optional<int32_t> last =
      dash == std::string::npos ? first : ParseHexCode(text.substr(dash + 1));
  if (!first || !last || *first > *last) {
    return std::nullopt;
  }
  return CodeRange{*first, *last};
}

int RunSheet(const SheetArguments &arguments) {
  if (!OutputIsNoInput(arguments.options.output, {arguments.font})) {
    return kExitFailure;
  }
  Inputs inputs;
  const auto font = OpenFontFile(arguments.font, arguments.fontOptions, inputs);
  if (!font) {
    return kExitFailure;
  }
  SheetOptions options = arguments.options;
  if (!arguments.range.empty()) {
    const CodeRange range = *ParseRange(arguments.range);
    options.range = std::make_pair(range.first, range.last);
  }
  return FinishProduct(MakeSheet(*font, options), OutputKind::Picture);
}

std::string CheckRange(const std::string &text) {
  return ParseRange(text) ? "" : "'" + text + "' is not FIRST-LAST or one CODE, in hexadecimal";
}

std::function<int()> DefineSheet(CLI::App &command) {
  auto arguments = std::make_shared<SheetArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->options.output, "OUT.png", "the picture");
  AddScaleOption(command, arguments->options.scale, "pixels per glyph pixel");
  command
      .add_option("--range", arguments->range,
                  "only the glyphs with codes FIRST to LAST (or one CODE), in hexadecimal")
      ->type_name("FIRST-LAST")
      ->check(CLI::Validator(CheckRange, "", "range"));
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
