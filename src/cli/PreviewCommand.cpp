#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/PreviewCode.h"
#include "font/GlyphPreview.h"

#include <cstdio>
#include <memory>

namespace {

struct PreviewArguments {
  std::string font;
  std::string code;
  FontOptions fontOptions;
};

// The text line, then the cell rows when there is a glyph: '#' ink, '.' paper.
void PrintPreview(const GlyphPreview &preview) {
  std::printf("%s\n", preview.text.c_str());
  for (const std::vector<bool> &row : preview.ink) {
    for (const bool cell : row) {
      std::putchar(cell ? '#' : '.');
    }
    std::putchar('\n');
  }
}

int RunPreview(const PreviewArguments &arguments) {
  const auto font = std::make_unique<LoadedFont>();
  if (!LoadFont(arguments.font, arguments.fontOptions, *font)) {
    return kExitFailure;
  }
  PrintPreview(MakeGlyphPreview(font->glyphs, *ParsePreviewCode(arguments.code)));
  return kExitSuccess;
}

std::string CheckCode(const std::string &text) {
  return ParsePreviewCode(text) ? ""
                                : "'" + text +
                                      "' is not a code: give it in hexadecimal (3021), as U+4E9C, "
                                      "or as one character that has a JIS code";
}

std::function<int()> DefinePreview(CLI::App &command) {
  auto arguments = std::make_shared<PreviewArguments>();
  AddFontOperand(command, arguments->font);
  command
      .add_option("CODE", arguments->code,
                  "the JIS code in hexadecimal as the window takes it (3021), a Unicode value "
                  "(U+4E9C) or a character (亜)")
      ->required()
      ->check(CLI::Validator(CheckCode, "", "code"));
  AddFontReadingOptions(command, arguments->fontOptions);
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
