#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/ImageInfo.h"
#include "cli/ImageInput.h"
#include "cli/InfoText.h"

#include <cstdio>
#include <memory>

namespace {

struct InfoArguments {
  std::string font;
  bool json = false;
  CodeReading codes = CodeReading::Automatic;
};

int RunImageInfo(const InfoArguments &arguments, const InputBytes &input) {
  SubsetFont image;
  ImageFacts facts;
  if (!LoadImageFrom(arguments.font, input, image, facts)) {
    return kExitFailure;
  }
  const std::string text = arguments.json ? FormatImageInfoJson(arguments.font, image, facts)
                                          : FormatImageInfoText(arguments.font, image, facts);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

// The input is read once, whatever it is: it may be a pipe.
int RunInfo(const InfoArguments &arguments) {
  InputBytes input;
  if (!ReadInput(arguments.font, kFontInputLimit, input)) {
    return kExitFailure;
  }
  if (StartsAsImage(input.Bytes())) {
    return RunImageInfo(arguments, input);
  }
  const auto font = std::make_unique<LoadedFont>();
  if (!LoadFontFrom(arguments.font, input, arguments.codes, *font)) {
    return kExitFailure;
  }
  const FontReport report = MakeFontReport(font->glyphs, font->longGlyphs);
  const std::vector<FontMessage> &leftOut = font->reading.leftOut;
  const FontCompleteness &completeness = font->completeness;
  const std::string text = arguments.json
                               ? FormatInfoJson(arguments.font, report, completeness, leftOut)
                               : FormatInfoText(arguments.font, report, completeness, leftOut);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

std::function<int()> DefineInfo(CLI::App &command) {
  auto arguments = std::make_shared<InfoArguments>();
  AddFontOperand(command, arguments->font);
  command.add_flag("--json", arguments->json, "the same as one JSON object");
  AddCodesOption(command, arguments->codes);
  return [arguments] { return RunInfo(*arguments); };
}

} // namespace

const Command kInfoCommand = {
    "info",
    "what the font holds and what each output keeps of it, or what a storage image holds",
    "fontrel-cli info shnmk12.bdf --json",
    nullptr,
    DefineInfo,
};
