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

int RunImageInfo(const InfoArguments &arguments) {
  SubsetFont image;
  ImageFacts facts;
  if (!LoadImage(arguments.font, image, facts)) {
    return kExitFailure;
  }
  const std::string text = arguments.json ? FormatImageInfoJson(arguments.font, image, facts)
                                          : FormatImageInfoText(arguments.font, image, facts);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

int RunInfo(const InfoArguments &arguments) {
  if (StartsAsImage(arguments.font)) {
    return RunImageInfo(arguments);
  }
  const auto font = std::make_unique<LoadedFont>();
  if (!LoadFont(arguments.font, arguments.codes, *font)) {
    return kExitFailure;
  }
  const FontReport report = MakeFontReport(font->glyphs, font->longGlyphs);
  const std::vector<FontMessage> &leftOut = font->reading.leftOut;
  const std::string text = arguments.json ? FormatInfoJson(arguments.font, report, leftOut)
                                          : FormatInfoText(arguments.font, report, leftOut);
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
