#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/InfoJson.h"
#include "cli/InfoText.h"
#include "font/BdfRowCount.h"

#include <cstdio>
#include <memory>

namespace {

struct InfoArguments {
  std::string font;
  bool json = false;
};

int RunInfo(const InfoArguments &arguments) {
  GlyphStore store;
  // A font without glyphs is reported as such: telling what a file holds is this command's job.
  const std::optional<FontReport> report = LoadFontReport(arguments.font, store);
  if (!report) {
    return kExitFailure;
  }
  const std::string text = arguments.json ? FormatInfoJson(*report) : FormatInfoText(*report);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

std::function<int()> DefineInfo(CLI::App &command) {
  auto arguments = std::make_shared<InfoArguments>();
  AddFontOperand(command, arguments->font);
  command.add_flag("--json", arguments->json, "the same as one JSON object");
  return [arguments] { return RunInfo(*arguments); };
}

} // namespace

const Command kInfoCommand = {
    "info",
    "what the font holds and what each output keeps of it",
    "fontrel-cli info shnmk12.bdf --json",
    nullptr,
    DefineInfo,
};
