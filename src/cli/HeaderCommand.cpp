#include "cli/Command.h"
#include "cli/FontConversion.h"
#include "font/SingleByteHeader.h"

namespace {

int RunHeader(const CommandArguments &arguments) {
  return RunFontConversion(arguments, WriteSingleByteHeader);
}

} // namespace

const Command kHeaderCommand = {
    "header", "FONT.bdf OUT.h", "C header of the single-byte glyphs 32-223", {}, 2, 2, RunHeader,
};
