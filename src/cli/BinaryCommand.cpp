#include "cli/Command.h"
#include "cli/FontConversion.h"
#include "font/MultiByteBinary.h"

namespace {

int RunBinary(const CommandArguments &arguments) {
  return RunFontConversion(arguments, WriteMultiByteBinary);
}

} // namespace

const Command kBinaryCommand = {
    "binary", "FONT.bdf OUT.bin", "258048-byte binary of the double-byte glyphs", {}, 2,
    2,        RunBinary,
};
