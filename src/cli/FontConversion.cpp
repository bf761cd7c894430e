#include "cli/FontConversion.h"

#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"

int RunFontConversion(const CommandArguments &arguments,
                      void (*writeOutput)(const GlyphStore &store, std::FILE *out)) {
  const std::string &fontPath = arguments.operands[0];
  const std::string &outputPath = arguments.operands[1];
  GlyphStore store;
  if (!LoadFont(fontPath, store)) {
    return kExitFailure;
  }
  const bool written = WriteOutputFile(outputPath, [&store, writeOutput](std::FILE *out) {
    writeOutput(store, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}
