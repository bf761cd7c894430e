#pragma once

#include <CLI/CLI.hpp>

#include <functional>

// One command of fontrel-cli, each in a file of its own (RenderCommand.cpp, ...; header and
// binary, alike, in ClassicCommands.cpp). Define declares the command's operands and options on
// its CLI11 subcommand, bound to values it keeps, and returns what runs the command once the line
// is parsed; that returns an ExitCode. A wrong command line is CLI11's to report (a validator on
// the option), so that every such error reads alike. To add a command: write its file defining a
// Command, declare it below and list it in CommandList.cpp; help, errors and completion follow
// from the declaration.
struct Command {
  const char *name;
  const char *summary;
  const char *example; // one whole command line, shown at the end of the command's help
  // The usage line's arguments where the declarations cannot say them (alternative forms);
  // nullptr for those the declarations give.
  const char *synopsis;
  std::function<int()> (*define)(CLI::App &command);
};

extern const Command kHeaderCommand;
extern const Command kBinaryCommand;
extern const Command kTableCommand;
extern const Command kPreviewCommand;
extern const Command kInfoCommand;
extern const Command kSheetCommand;
extern const Command kSubsetCommand;
extern const Command kRenderCommand;
extern const Command kImageCommand;

// Every command, in the order the help lists them.
const std::vector<const Command *> &AllCommands();
