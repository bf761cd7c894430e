#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/FontReport.h"
#include "cli/InfoJson.h"
#include "cli/InfoText.h"
#include "font/BdfRowCount.h"

#include <cstdio>

namespace {

int RunInfo(const CommandArguments &arguments) {
  const std::string &fontPath = arguments.operands[0];
  const StdioFile input = OpenInput(fontPath);
  GlyphStore store;
  if (!input || !ReadFont(input, fontPath, store)) {
    return kExitFailure;
  }
  // The store cannot tell how many rows a glyph had; a second look at the text can.
  std::rewind(input.Get());
  std::vector<int> rowsPerGlyph;
  if (!CountBitmapRows(input.Get(), rowsPerGlyph)) {
    ReportError(fontPath, "cannot read it a second time");
    return kExitFailure;
  }
  const FontReport report = MakeFontReport(fontPath, store, rowsPerGlyph);
  const std::string text =
      arguments.Has("--json") ? FormatInfoJson(report) : FormatInfoText(report);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

} // namespace

const Command kInfoCommand = {
    "info",
    "FONT.bdf [--json]",
    "what the font holds and what each output keeps of it",
    {{"--json", false}},
    1,
    1,
    RunInfo,
};
