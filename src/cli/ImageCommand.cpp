#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/GlyphFonts.h"
#include "cli/OutputWriting.h"
#include "codes/JisX0208Mapping.h"
#include "image/StorageImage.h"
#include "subset/TextCharacters.h"

#include <memory>

namespace {

struct ImageArguments {
  std::vector<std::string> fonts;
  FontOptions fontOptions;
  PanelLayout layout = PanelLayout::Pages;
  std::vector<std::string> chars;
  bool shiftJis = false;
  std::string output;
};

// Every character up to U+FFFF but the control characters, which text never draws.
std::vector<uint32_t> EveryCharacter() {
  std::vector<uint32_t> characters;
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    if (code >= 0x20 && (code < 0x7F || code > 0x9F)) {
      characters.push_back(code);
    }
  }
  return characters;
}

int RunImage(const ImageArguments &arguments) {
  const std::string &out = arguments.output;
  std::vector<GlyphSet> fonts;
  CharacterPlaces places;
  if (!ReadFontsAndTexts(out, arguments.fonts, arguments.fontOptions, arguments.chars, fonts,
                         places)) {
    return kExitFailure;
  }
  std::vector<uint32_t> missing;
  const SubsetFont font =
      GlyphsOfCharacters(fonts, arguments.chars.empty() ? EveryCharacter() : CharactersOf(places),
                         arguments.layout, missing);
  const std::string problem = ImageProblem(font);
  if (!problem.empty()) {
    ReportError(out, problem);
    return kExitFailure;
  }
  UnicodeTable mapping;
  FillBuiltinUnicodeTable(mapping);
  const std::vector<uint8_t> image =
      MakeStorageImage(font, arguments.shiftJis ? &mapping : nullptr);
  const bool written = WriteOutputFile(out, [&](std::FILE *stream) {
    std::fwrite(image.data(), 1, image.size(), stream);
    return true;
  });
  if (arguments.chars.empty()) {
    return written ? kExitSuccess : kExitFailure;
  }
  ReportMissingCharacters(missing, places);
  return written && missing.empty() ? kExitSuccess : kExitFailure;
}

std::function<int()> DefineImage(CLI::App &command) {
  auto arguments = std::make_shared<ImageArguments>();
  AddFontOptions(command, arguments->fonts, arguments->fontOptions);
  AddLayoutOption(command, arguments->layout, "the layout the glyph bytes are stored in");
  command
      .add_option("--chars", arguments->chars,
                  "only the characters of this text file (C, C++ and Arduino sources: their "
                  "literals); again for more files")
      ->type_name("TEXT-FILE")
      ->allow_extra_args(false);
  command.add_flag("--shift-jis", arguments->shiftJis,
                   "a Shift_JIS table as well (35344 bytes), for the library's Shift_JIS text");
  AddOutputOperand(command, arguments->output, "OUT.img", "the storage image");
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
