/*
 * Builds the list of commands on the first call and returns the same vector on later ones.
 */
#include "cli/Command.h"

const std::vector<const Command *> &AllCommands() {
  static const std::vector<const Command *> commands = {
      &kHeaderCommand, &kBinaryCommand, &kTableCommand,  &kPreviewCommand, &kInfoCommand,
      &kSheetCommand,  &kSubsetCommand, &kRenderCommand, &kImageCommand,
  };
  return commands;
}
