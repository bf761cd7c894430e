#pragma once

#include "cli/CommandArguments.h"

#include <cstddef>
#include <vector>

// One subcommand of fontrel-cli: how it is called and what runs it.
struct Command {
  const char *name;
  const char *synopsis; // the arguments, as the usage text shows them
  const char *summary;
  std::vector<KnownOption> options;
  std::size_t minOperands;
  std::size_t maxOperands;
  int (*run)(const CommandArguments &arguments); // returns an ExitCode
};

extern const Command kHeaderCommand;
extern const Command kBinaryCommand;
extern const Command kTableCommand;
extern const Command kPreviewCommand;
extern const Command kInfoCommand;
extern const Command kSheetCommand;
extern const Command kSubsetCommand;
extern const Command kRenderCommand;

// Every command, in the order the usage text lists them.
const std::vector<const Command *> &AllCommands();
