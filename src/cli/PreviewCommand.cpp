#include "cli/Command.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "font/GlyphPreview.h"
#include "framework/NumberText.h"

#include <cstdio>

namespace {

void PrintPreview(const GlyphPreview &preview) {
  std::printf("%s\n", preview.text.c_str());
  if (!preview.hasGlyph) {
    return;
  }
  for (const auto &row : preview.ink) {
    for (const bool ink : row) {
      std::putchar(ink ? '#' : '.');
    }
    std::putchar('\n');
  }
}

int RunPreview(const CommandArguments &arguments) {
  GlyphStore store;
  if (!LoadFont(arguments.operands[0], store)) {
    return kExitFailure;
  }
  // The code reads as the window's display field reads what is typed into it.
  const int32_t code = ParseHexClamped(arguments.operands[1]);
  PrintPreview(MakeGlyphPreview(store, code));
  return kExitSuccess;
}

} // namespace

const Command kPreviewCommand = {
    "preview", "FONT.bdf CODE", "the glyph of CODE (hexadecimal), '#' ink, '.' paper", {}, 2,
    2,         RunPreview,
};
