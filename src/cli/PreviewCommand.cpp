/*
 * Prints one glyph of a font to standard output. DefinePreview binds the operands and the font
 * reading options to one PreviewArguments, and the function it returns must run only after parsing
 * has filled that in. RunPreview then opens the font, makes the preview and returns
 * FinishProduct's result as the exit code.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "convert/PictureOutputs.h"
#include "convert/PreviewCode.h"

#include <memory>

namespace {

struct PreviewArguments {
  std::string font;
  std::string code;
  FontOptions options;
};

int RunPreview(const PreviewArguments &arguments) {
  Inputs inputs;
  const auto font = OpenFontFile(arguments.font, arguments.options, inputs);
  // The parsed code is dereferenced without a test because the option's check has already put the
  // same text through ParsePreviewCode.
  return font
             ? FinishProduct(MakePreview(*font, *ParsePreviewCode(arguments.code), kStandardOutput))
             : kExitFailure;
}

std::function<int()> DefinePreview(CLI::App &command) {
  auto arguments = std::make_shared<PreviewArguments>();
  AddFontOperand(command, arguments->font);
  command
      .add_option("CODE", arguments->code,
                  "the JIS code in hexadecimal as the window takes it (3021), a Unicode value "
                  "(U+4E9C) or a character (亜)")
      ->required()
      ->check(ValueCheck(ParsePreviewCode,
                         "a code: give it in hexadecimal (3021), as U+4E9C, or as one character "
                         "that has a JIS code",
                         "code"));
  AddFontReadingOptions(command, arguments->options);
  return [arguments] { return RunPreview(*arguments); };
}

} // namespace

const Command kPreviewCommand = {
    "preview",
    "the glyph of CODE as the window shows it, '#' ink, '.' paper",
    "fontrel-cli preview shnmk12.bdf 3021",
    nullptr,
    DefinePreview,
};
