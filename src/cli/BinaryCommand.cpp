#include "cli/Command.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "font/MultiByteBinary.h"

namespace {

int RunBinary(const CommandArguments &arguments) {
  const std::string &fontPath = arguments.operands[0];
  const std::string &outputPath = arguments.operands[1];
  GlyphStore store;
  if (!LoadFont(fontPath, store)) {
    return kExitFailure;
  }
  const bool written = WriteOutputFile(outputPath, [&store](std::FILE *out) {
    WriteMultiByteBinary(store, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kBinaryCommand = {
    "binary", "FONT.bdf OUT.bin", "258048-byte binary of the double-byte glyphs", {}, 2,
    2,        RunBinary,
};
