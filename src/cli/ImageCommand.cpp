/*
 * Declares the `image` command and runs it. DefineImage binds the options to one ImageArguments
 * and returns the function to call after parsing. That function passes the fonts and text files to
 * RunTextProduct, with a callback that makes the image from what they hold.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/TextProduct.h"

#include <memory>

namespace {

struct ImageArguments {
  FontFileArguments fonts;
  std::vector<std::string> chars;
  ImageOptions options;
};

int RunImage(const ImageArguments &arguments) {
  return RunTextProduct(arguments.options.output, arguments.fonts, arguments.chars,
                        [&](const auto &fonts, const auto &texts) {
                          return MakeImage(fonts, texts, arguments.options);
                        });
}

std::function<int()> DefineImage(CLI::App &command) {
  // Parsing writes into these fields after DefineImage has returned. The copy of the pointer in
  // the returned function keeps them alive until the command has run.
  auto arguments = std::make_shared<ImageArguments>();
  AddFontOptions(command, arguments->fonts);
  AddLayoutOption(command, arguments->options.layout, "the layout the glyph bytes are stored in");
  // Each --chars takes exactly one file. Without that limit a vector option would also swallow the
  // operand after it, such as OUT.img.
  command
      .add_option("--chars", arguments->chars,
                  "only the characters of this text file (C, C++ and Arduino sources: their "
                  "literals); again for more files")
      ->type_name("TEXT-FILE")
      ->allow_extra_args(false);
  command.add_flag("--shift-jis", arguments->options.shiftJis,
                   "a Shift_JIS table as well (35344 bytes), for the library's Shift_JIS text");
  AddOutputOperand(command, arguments->options.output, "OUT.img", "the storage image");
  return [arguments] { return RunImage(*arguments); };
}

} // namespace

const Command kImageCommand = {
    "image",
    "every glyph of the fonts keyed by Unicode, one file for an SD card or SPI flash",
    "fontrel-cli image --font shnmk12.bdf --font shnm6x12r.bdf --layout pages jp12.img",
    nullptr,
    DefineImage,
};
