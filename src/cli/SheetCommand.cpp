#include "cli/CodeRanges.h"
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
constexpr int64_t kLargestPngSide = INT32_MAX;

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

struct CodeRange {
  int32_t first;
  int32_t last;
};

// "3021-307e" or one code "3021", in hexadecimal.
std::optional<CodeRange> ParseRange(const std::string &text) {
  const std::size_t dash = text.find('-');
  const std::optional<int32_t> first = ParseHexCode(text.substr(0, dash));
  const std::optional<int32_t> last =
      dash == std::string::npos ? first : ParseHexCode(text.substr(dash + 1));
  if (!first || !last || *first > *last) {
    return std::nullopt;
  }
  return CodeRange{*first, *last};
}

bool WriteSheet(const std::string &path, const SheetCells &cells, int scale) {
  const SheetGrid grid = ArrangeSheet(cells.Codes());
  SheetLayout layout;
  layout.scale = scale;
  layout.glyphWidth = cells.GlyphWidth();
  layout.glyphHeight = cells.GlyphHeight();
  layout.columns = grid.columns;
  layout.labelDigits = cells.LongestLabel();
  for (const std::string &label : grid.rowLabels) {
    layout.rowLabelDigits = std::max(layout.rowLabelDigits, static_cast<int>(label.size()));
  }
  const int64_t height = layout.Height(grid.Rows());
  if (height > kLargestPngSide) {
    ReportError(path, "too many glyphs for one PNG at this scale");
    return false;
  }
  SheetPainter painter(cells, grid, layout);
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
  int scale = kDefaultScale;
  if (arguments.Has("--scale")) {
    const std::optional<int> parsed = ParseScale(arguments.options.at("--scale"));
    if (!parsed) {
      return UsageError("sheet: --scale takes a whole number from 1 to 16");
    }
    scale = *parsed;
  }
  std::optional<CodeRange> range;
  if (arguments.Has("--range")) {
    range = ParseRange(arguments.options.at("--range"));
    if (!range) {
      return UsageError("sheet: --range takes FIRST-LAST or one CODE, in hexadecimal");
    }
  }
  const std::string &fontPath = arguments.operands[0];
  GlyphStore store;
  if (!LoadFont(fontPath, store)) {
    return kExitFailure;
  }
  SheetCells cells(store);
  if (range) {
    cells.KeepRange(range->first, range->last);
    if (cells.Cells().empty()) {
      ReportError(fontPath,
                  "no glyph with a code in " + HexCode(range->first) + "-" + HexCode(range->last));
      return kExitFailure;
    }
  }
  return WriteSheet(arguments.operands[1], cells, scale) ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "FONT.bdf OUT.png [--scale N] [--range FIRST-LAST]",
    "every glyph as the display gets it, on a PNG",
    {{"--scale", true}, {"--range", true}},
    2,
    2,
    RunSheet,
};
