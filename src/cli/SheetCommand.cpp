#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/GlyphFate.h"
#include "cli/OutputWriting.h"
#include "cli/PalettePng.h"
#include "cli/SheetPainter.h"

#include <cstdint>
#include <memory>

namespace {

constexpr int kDefaultScale = 2;
constexpr int kLargestScale = 16;

struct SheetArguments {
  std::string font;
  std::string output;
  int scale = kDefaultScale;
};

bool WriteSheet(const std::string &path, const GlyphStore &store, SheetLayout layout) {
  const int64_t height = layout.Height(store.Count());
  if (height > static_cast<int64_t>(INT32_MAX)) {
    ReportError(path, "too many glyphs for one PNG at this scale");
    return false;
  }
  const std::vector<GlyphFate> fates = DecideGlyphFates(store, FindOutputCoverage(store));
  SheetPainter painter(store, fates, layout);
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
  SheetLayout layout;
  layout.scale = arguments.scale;
  GlyphStore store;
  if (!LoadFont(arguments.font, store)) {
    return kExitFailure;
  }
  layout.labelDigits = LongestCodeLabel(store);
  return WriteSheet(arguments.output, store, layout) ? kExitSuccess : kExitFailure;
}

std::string CheckScale(const std::string &text) {
  const bool valid = !text.empty() && text.size() <= 2 &&
                     text.find_first_not_of("0123456789") == std::string::npos &&
                     std::stoi(text) >= 1 && std::stoi(text) <= kLargestScale;
  return valid ? "" : "'" + text + "' is not a whole number from 1 to 16";
}

std::function<int()> DefineSheet(CLI::App &command) {
  auto arguments = std::make_shared<SheetArguments>();
  AddFontOperand(command, arguments->font);
  AddOutputOperand(command, arguments->output, "OUT.png", "the picture");
  command
      .add_option("--scale", arguments->scale, "pixels per glyph pixel, 1 to 16 (2 if not given)")
      ->type_name("N")
      ->check(CLI::Validator(CheckScale, "", "scale"));
  return [arguments] { return RunSheet(*arguments); };
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "every glyph as the display gets it, on a PNG",
    "fontrel-cli sheet shnmk12.bdf kanji.png --scale 3",
    DefineSheet,
};
