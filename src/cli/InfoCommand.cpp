#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/ImageInfo.h"
#include "cli/ImageInput.h"
#include "cli/InfoText.h"
#include "files/FileKind.h"

#include <cstdio>
#include <memory>

namespace {

struct InfoArguments {
  std::string font;
  bool json = false;
  FontOptions fontOptions;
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

// The faces of a collection, when it is one of several fonts and none is chosen; false otherwise.
bool ListedFaces(const InfoArguments &arguments, const InputBytes &input, LoadedFont &font) {
  if (FileKindOfHead(input.Bytes()) != FileKind::Collection || arguments.fontOptions.face >= 0) {
    return false;
  }
  ReadFont(input.Bytes(), arguments.fontOptions, font);
  if (font.source.faces.empty()) {
    return false;
  }
  const std::string text = arguments.json ? FormatFacesJson(arguments.font, font.source.faces)
                                          : FormatFacesText(arguments.font, font.source.faces);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return true;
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
  if (ListedFaces(arguments, input, *font)) {
    return kExitSuccess;
  }
  if (!LoadFontFrom(arguments.font, input, arguments.fontOptions, *font)) {
    return kExitFailure;
  }
  const FontReport report = MakeFontReport(font->glyphs, font->longGlyphs);
  const FontCoverage coverage = CoverageOf(font->glyphs);
  const FontInfo info{font->source, report, coverage, font->reading.leftOut};
  const std::string text =
      arguments.json ? FormatInfoJson(arguments.font, info) : FormatInfoText(arguments.font, info);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

std::function<int()> DefineInfo(CLI::App &command) {
  auto arguments = std::make_shared<InfoArguments>();
  AddFontOperand(command, arguments->font);
  command.add_flag("--json", arguments->json, "the same as one JSON object");
  AddFontReadingOptions(command, arguments->fontOptions);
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
