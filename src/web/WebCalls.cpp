// What fontrel.mjs calls in the WebAssembly module. Each call writes its standard output and
// standard error to files the module reads back whole, so that a command's output and messages
// are the command line's bytes.
#include "cli/CommandLine.h"
#include "cli/ErrorReport.h"
#include "cli/GlyphFonts.h"
#include "codes/JisX0208Mapping.h"
#include "subset/TextRender.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr const char *kStandardOutputFile = "/run/stdout";
constexpr const char *kStandardErrorFile = "/run/stderr";

// Standard output and error into their files, emptied, for as long as it lives.
class CapturedOutput {
public:
  CapturedOutput() {
    std::freopen(kStandardOutputFile, "w", stdout);
    std::freopen(kStandardErrorFile, "w", stderr);
  }
  ~CapturedOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
  }
  CapturedOutput(const CapturedOutput &) = delete;
  CapturedOutput &operator=(const CapturedOutput &) = delete;
};

// The fonts and mapping the live panel draws with, read once for many keystrokes.
struct PanelFonts {
  std::vector<GlyphSet> fonts;
  UnicodeTable table{};
  RenderedPanel panel;
  std::vector<uint32_t> missing;
};

PanelFonts &Panel() {
  static const std::unique_ptr<PanelFonts> panel = [] {
    auto fonts = std::make_unique<PanelFonts>();
    FillBuiltinUnicodeTable(fonts->table);
    return fonts;
  }();
  return *panel;
}

} // namespace

extern "C" {

// fontrel-cli with its arguments (argv[0] the program's name); its exit status.
EMSCRIPTEN_KEEPALIVE int fontrel_run(int argc, char **argv) {
  const CapturedOutput captured;
  return RunCommandLine(argc, argv);
}

// Reads the fonts at the paths, in order, as render reads its --font options, for fontrel_draw.
// codes: 0 automatic, 1 the glyph names, 2 ENCODING. Returns 1 when every font could be read.
EMSCRIPTEN_KEEPALIVE int fontrel_open_fonts(int count, char **paths, int codes) {
  const CapturedOutput captured;
  PanelFonts &panel = Panel();
  const std::vector<std::string> names(paths, paths + count);
  const bool read = LoadGlyphFonts(names, static_cast<CodeReading>(codes), panel.fonts);
  if (!read) {
    panel.fonts.clear();
  }
  return read ? 1 : 0;
}

// Draws text as render does, with the chip's own library and the built-in mapping, on a panel of
// width x height with the first cell's top-left pixel at (x, y), bit 0 on top in pages (see
// fontrel_drawn_pages). Returns how many characters had no glyph (fontrel_drawn_missing), or -1
// when the panel cannot be drawn; the reasons go to standard error as render words them.
EMSCRIPTEN_KEEPALIVE int fontrel_draw(const char *text, int width, int height, int x, int y) {
  const CapturedOutput captured;
  PanelFonts &panel = Panel();
  if (width < 1 || width > kLargestPanelSide || height < 1 || height > kLargestPanelSide ||
      height % 8 != 0) {
    ReportError("display", "the panel is 1 to 4096 pixels each way, its height a multiple of 8");
    return -1;
  }
  if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) {
    ReportError("position", "X and Y are each -32768 to 32767");
    return -1;
  }
  if (std::strlen(text) > kLongestRenderText) {
    ReportError("text", "TEXT is longer than 65535 bytes");
    return -1;
  }
  panel.panel.width = width;
  panel.panel.height = height;
  panel.missing.clear();
  std::string problem;
  if (!RenderText(GlyphSource(panel.fonts, panel.table), text, x, y, panel.panel, panel.missing,
                  problem)) {
    ReportError("text", problem);
    return -1;
  }
  ReportMissingCharacters(panel.missing, {});
  return static_cast<int>(panel.missing.size());
}

// The last panel drawn: width x height / 8 bytes.
EMSCRIPTEN_KEEPALIVE const uint8_t *fontrel_drawn_pages() { return Panel().panel.bytes.data(); }

// The characters the last panel drawn had no glyph for, in the order render reports them.
EMSCRIPTEN_KEEPALIVE const uint32_t *fontrel_drawn_missing() { return Panel().missing.data(); }
}
