#include "cli/AnySizeInfo.h"
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/InfoJson.h"
#include "cli/InfoText.h"
#include "cli/LeftOutReport.h"

#include <cstdio>
#include <memory>

namespace {

struct InfoArguments {
  std::string font;
  bool json = false;
  CodeReading codes = CodeReading::Automatic;
};

int RunInfo(const InfoArguments &arguments) {
  const auto font = std::make_unique<CommandFont>();
  std::optional<FontReport> report;
  if (!LoadFontWithReport(arguments.font, arguments.codes, *font, report)) {
    return kExitFailure;
  }
  const std::vector<FontMessage> &leftOut = font->reading.leftOut;
  std::string text;
  if (!report) {
    text = arguments.json
               ? FormatAnySizeInfoJson(arguments.font, font->others, leftOut)
               : FormatAnySizeInfoText(arguments.font, font->others) + FormatLeftOutText(leftOut);
  } else {
    text = arguments.json ? FormatInfoJson(*report, leftOut)
                          : FormatInfoText(*report) + FormatLeftOutText(leftOut);
  }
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
    "what the font holds and what each output keeps of it",
    "fontrel-cli info shnmk12.bdf --json",
    nullptr,
    DefineInfo,
};
