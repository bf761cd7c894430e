#include "cli/Command.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "font/SingleByteHeader.h"

namespace {

int RunHeader(const CommandArguments &arguments) {
  const std::string &fontPath = arguments.operands[0];
  const std::string &outputPath = arguments.operands[1];
  GlyphStore store;
  if (!LoadFont(fontPath, store)) {
    return kExitFailure;
  }
  const bool written = WriteOutputFile(outputPath, [&store](std::FILE *out) {
    WriteSingleByteHeader(store, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kHeaderCommand = {
    "header", "FONT.bdf OUT.h", "C header of the single-byte glyphs 32-223", {}, 2, 2, RunHeader,
};
