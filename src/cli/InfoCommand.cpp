#include "cli/AnySizeInfo.h"
#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/FontReport.h"
#include "cli/InfoJson.h"
#include "cli/InfoText.h"
#include "font/BdfRowCount.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

int RunInfo(const CommandArguments &arguments) {
  const std::string &fontPath = arguments.operands[0];
  const std::optional<CodeReading> codes = CodeReadingOf(arguments, "info");
  if (!codes) {
    return kExitUsage;
  }
  const StdioFile input = OpenInput(fontPath);
  const auto font = std::make_unique<CommandFont>();
  if (!input || !ReadFont(input, fontPath, *codes, *font)) {
    return kExitFailure;
  }
  const bool json = arguments.Has("--json");
  const std::vector<FontMessage> &leftOut = font->reading.leftOut;
  std::string text;
  if (font->others.Count() > 0) {
    text = json ? FormatAnySizeInfoJson(fontPath, font->others, leftOut)
                : FormatAnySizeInfoText(fontPath, font->others) + FormatLeftOutText(leftOut);
  } else {
    // The store cannot tell how many rows a glyph had; a second look at the text can. The general
    // reader takes only glyphs with all 12 rows.
    std::vector<int> rowsPerGlyph;
    if (!font->readByWindowReader) {
      rowsPerGlyph.assign(font->classic.Count(), 12);
    } else {
      std::rewind(input.Get());
      if (!CountBitmapRows(input.Get(), rowsPerGlyph)) {
        ReportError(fontPath, "cannot read it a second time");
        return kExitFailure;
      }
    }
    const FontReport report = MakeFontReport(fontPath, font->classic, rowsPerGlyph);
    text = json ? FormatInfoJson(report) : FormatInfoText(report) + FormatLeftOutText(leftOut);
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

} // namespace

const Command kInfoCommand = {
    "info",
    "FONT.bdf [--json] [--codes name|encoding]",
    "what the font holds and what each output keeps of it",
    {{"--json", false}, kCodesOption},
    1,
    1,
    RunInfo,
};
