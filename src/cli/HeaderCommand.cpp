#include "cli/Command.h"
#include "cli/FontConversion.h"
#include "cli/FontInput.h"
#include "font/SingleByteHeader.h"

namespace {

int RunHeader(const CommandArguments &arguments) {
  return RunFontConversion(arguments, ClassicFormat::Header, WriteSingleByteHeader);
}

} // namespace

const Command kHeaderCommand = {
    "header",
    "FONT.bdf OUT.h [--codes name|encoding]",
    "C header of the single-byte glyphs 32-223",
    {kCodesOption},
    2,
    2,
    RunHeader,
};
