/*
 * Declares the `info` command: one input is read into memory, described by DescribeInput and
 * written out by FinishProduct.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ExitCode.h"
#include "cli/Inputs.h"
#include "cli/OutputWriting.h"
#include "convert/InputInfo.h"

#include <memory>

namespace {

struct InfoArguments {
  std::string font;
  InfoOptions options;
};

// The input is read once, whatever it is: it may be a pipe.
int RunInfo(const InfoArguments &arguments) {
  // Must outlive the FinishProduct call below, since the product is made from the bytes it holds.
  Inputs inputs;
  if (!inputs.Read(arguments.font, kFontInputLimit)) {
    return kExitFailure;
  }
  // Last() needs at least one input read, which the early return above ensures.
  return FinishProduct(DescribeInput(inputs.Last(), arguments.options));
}

std::function<int()> DefineInfo(CLI::App &command) {
  auto arguments = std::make_shared<InfoArguments>();
  // Set here because the command declares no output operand.
  arguments->options.output = kStandardOutput;
  AddFontOperand(command, arguments->font);
  command.add_flag("--json", arguments->options.json, "the same as one JSON object");
  AddFontReadingOptions(command, arguments->options.font);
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
