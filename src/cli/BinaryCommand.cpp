#include "cli/Command.h"
#include "cli/FontConversion.h"
#include "cli/FontInput.h"
#include "font/MultiByteBinary.h"

namespace {

int RunBinary(const CommandArguments &arguments) {
  return RunFontConversion(arguments, ClassicFormat::Binary, WriteMultiByteBinary);
}

} // namespace

const Command kBinaryCommand = {
    "binary",
    "FONT.bdf OUT.bin [--codes name|encoding]",
    "258048-byte binary of the double-byte glyphs",
    {kCodesOption},
    2,
    2,
    RunBinary,
};
