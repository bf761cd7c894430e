#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "codes/CodeText.h"
#include "sheet/Sheet.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace {

constexpr int kDefaultScale = 2;

struct SheetArguments {
  std::string font;
  std::string output;
  int scale = kDefaultScale;
  std::string range;
  FontOptions fontOptions;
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
  std::string problem;
  const std::optional<Sheet> sheet = Sheet::Arrange(cells, scale, problem);
  if (!sheet) {
    ReportError(path, problem);
    return false;
  }
  return WriteOutputFile(path, [&](std::FILE *out) {
    std::string error;
    const bool written = sheet->WritePng(out, error);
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
  const auto font = std::make_unique<LoadedFont>();
  if (!LoadFont(arguments.font, arguments.fontOptions, *font)) {
    return kExitFailure;
  }
  SheetCells cells(font->glyphs, MakeFontReport(font->glyphs, font->longGlyphs));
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

std::string CheckRange(const std::string &text) {
  return ParseRange(text) ? "" : "'" + text + "' is not FIRST-LAST or one CODE, in hexadecimal";
}

std::function<int()> DefineSheet(CLI::App &command) {
  auto arguments = std::make_shared<SheetArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->output, "OUT.png", "the picture");
  AddScaleOption(command, arguments->scale, "pixels per glyph pixel");
  command
      .add_option("--range", arguments->range,
                  "only the glyphs with codes FIRST to LAST (or one CODE), in hexadecimal")
      ->type_name("FIRST-LAST")
      ->check(CLI::Validator(CheckRange, "", "range"));
  AddFontReadingOptions(command, arguments->fontOptions);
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
