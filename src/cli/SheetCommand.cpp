#include "cli/CodeRanges.h"
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "cli/PalettePng.h"
#include "cli/SheetPainter.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace {

constexpr int kDefaultScale = 2;
constexpr int kLargestScale = 16;
constexpr int64_t kLargestPngSide = INT32_MAX;

struct SheetArguments {
  std::string font;
  std::string output;
  int scale = kDefaultScale;
  std::string range;
  CodeReading codes = CodeReading::Automatic;
};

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

int RunSheet(const SheetArguments &arguments) {
  if (!OutputIsNoInput(arguments.output, {arguments.font})) {
    return kExitFailure;
  }
  const auto font = std::make_unique<CommandFont>();
  if (!LoadFont(arguments.font, arguments.codes, *font)) {
    return kExitFailure;
  }
  SheetCells cells =
      font->others.Count() > 0 ? SheetCells(font->others) : SheetCells(font->classic);
  if (!arguments.range.empty()) {
    const CodeRange range = *ParseRange(arguments.range);
    cells.KeepRange(range.first, range.last);
    if (cells.Cells().empty()) {
      ReportError(arguments.font,
                  "no glyph with a code in " + HexCode(range.first) + "-" + HexCode(range.last));
      return kExitFailure;
    }
  }
  return WriteSheet(arguments.output, cells, arguments.scale) ? kExitSuccess : kExitFailure;
}

std::string CheckScale(const std::string &text) {
  const bool valid = !text.empty() && text.size() <= 2 &&
                     text.find_first_not_of("0123456789") == std::string::npos &&
                     std::stoi(text) >= 1 && std::stoi(text) <= kLargestScale;
  return valid ? "" : "'" + text + "' is not a whole number from 1 to 16";
}

std::string CheckRange(const std::string &text) {
  return ParseRange(text) ? "" : "'" + text + "' is not FIRST-LAST or one CODE, in hexadecimal";
}

std::function<int()> DefineSheet(CLI::App &command) {
  auto arguments = std::make_shared<SheetArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->output, "OUT.png", "the picture");
  command
      .add_option("--scale", arguments->scale, "pixels per glyph pixel, 1 to 16 (2 if not given)")
      ->type_name("N")
      ->check(CLI::Validator(CheckScale, "", "scale"));
  command
      .add_option("--range", arguments->range,
                  "only the glyphs with codes FIRST to LAST (or one CODE), in hexadecimal")
      ->type_name("FIRST-LAST")
      ->check(CLI::Validator(CheckRange, "", "range"));
  AddCodesOption(command, arguments->codes);
  return [arguments] { return RunSheet(*arguments); };
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "every glyph as the display gets it, on a PNG",
    "fontrel-cli sheet shnmk12.bdf kanji.png --range 3021-307e --scale 3",
    nullptr,
    DefineSheet,
};
