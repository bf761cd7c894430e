/*
 * Takes one font from path to finished product: the output is checked against the font, the font
 * opened, the product made and finished, and a failed check or opening ends in kExitFailure.
 */
#include "cli/ClassicCommand.h"

#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"

int RunClassic(const ClassicArguments &arguments,
               Product (*make)(const OpenedFont &, const ClassicOptions &)) {
  if (!OutputIsNoInput(arguments.options.output, {arguments.font})) {
    return kExitFailure;
  }
  Inputs inputs;
  const auto font = OpenFontFile(arguments.font, arguments.fontOptions, inputs);
  return font ? FinishProduct(make(*font, arguments.options)) : kExitFailure;
}
