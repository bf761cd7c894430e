#include "cli/Command.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "font/GlyphPreview.h"
#include "framework/NumberText.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The text line, then the cell rows when there is a glyph: '#' ink, '.' paper.
template <typename Rows>
void PrintPreview(const std::string &text, bool hasGlyph, const Rows &ink) {
  std::printf("%s\n", text.c_str());
  if (!hasGlyph) {
    return;
  }
  for (const auto &row : ink) {
    for (const bool cell : row) {
      std::putchar(cell ? '#' : '.');
    }
    std::putchar('\n');
  }
}

int RunPreview(const CommandArguments &arguments) {
  const std::optional<CodeReading> codes = CodeReadingOf(arguments, "preview");
  if (!codes) {
    return kExitUsage;
  }
  const auto font = std::make_unique<CommandFont>();
  if (!LoadFont(arguments.operands[0], *codes, *font)) {
    return kExitFailure;
  }
  // The code reads as the window's display field reads what is typed into it.
  const int32_t code = ParseHexClamped(arguments.operands[1]);
  if (font->others.Count() == 0) {
    const GlyphPreview preview = MakeGlyphPreview(font->classic, code);
    PrintPreview(preview.text, preview.hasGlyph, preview.ink);
    return kExitSuccess;
  }
  const std::size_t index = font->others.Find(code);
  const GlyphView glyph = index < font->others.Count() ? font->others.Glyph(index) : GlyphView();
  const AnySizePreview preview =
      MakeAnySizePreview(index < font->others.Count() ? &glyph : nullptr, code);
  PrintPreview(preview.text, !preview.ink.empty(), preview.ink);
  return kExitSuccess;
}

} // namespace

const Command kPreviewCommand = {
    "preview",
    "FONT.bdf CODE [--codes name|encoding]",
    "the glyph of CODE (hexadecimal), '#' ink, '.' paper",
    {kCodesOption},
    2,
    2,
    RunPreview,
};
