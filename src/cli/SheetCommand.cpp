#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "cli/PalettePng.h"
#include "cli/SheetPainter.h"
#include "cli/Usage.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int kDefaultScale = 2;
constexpr int kLargestScale = 16;

std::optional<int> ParseScale(const std::string &text) {
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int scale = std::stoi(text);
  if (scale < 1 || scale > kLargestScale) {
    return std::nullopt;
  }
  return scale;
}

bool WriteSheet(const std::string &path, const GlyphStore &store, SheetLayout layout) {
  const int64_t height = layout.Height(store.Count());
  if (height > static_cast<int64_t>(INT32_MAX)) {
    ReportError(path, "too many glyphs for one PNG at this scale");
    return false;
  }
  const FontPlacement placement = PlaceGlyphs(store);
  SheetPainter painter(store, placement, layout);
  return WriteOutputFile(path, [&](std::FILE *out) {
    std::string error;
    const bool written = WritePalettePng(
        out, static_cast<uint32_t>(layout.Width()), static_cast<uint32_t>(height),
        [&painter](uint32_t y) { return painter.Row(y); }, error);
    if (!written) {
      ReportError(path, error);
    }
    return written;
  });
}

int RunSheet(const CommandArguments &arguments) {
  SheetLayout layout;
  layout.scale = kDefaultScale;
  if (arguments.Has("--scale")) {
    const std::optional<int> scale = ParseScale(arguments.options.at("--scale"));
    if (!scale) {
      return UsageError("sheet: --scale takes a whole number from 1 to 16");
    }
    layout.scale = *scale;
  }
  GlyphStore store;
  if (!LoadFont(arguments.operands[0], store)) {
    return kExitFailure;
  }
  layout.labelDigits = LongestCodeLabel(store);
  return WriteSheet(arguments.operands[1], store, layout) ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "FONT.bdf OUT.png [--scale N]",
    "every glyph as the display gets it, on a PNG",
    {{"--scale", true}},
    2,
    2,
    RunSheet,
};
