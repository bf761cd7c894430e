#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/GlyphFonts.h"
#include "cli/OutputWriting.h"
#include "cli/PalettePng.h"
#include "cli/Usage.h"
#include "codes/JisX0208Mapping.h"
#include "subset/TextRender.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <regex>

namespace {

constexpr int kDefaultScale = 4;
constexpr int kLargestScale = 16;

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Two whole numbers with a separator between them, each within [low, high].
std::optional<std::pair<int, int>> ParsePair(const std::string &text, const char *separator,
                                             int low, int high) {
  const std::regex pattern(std::string("(-?[0-9]{1,6})") + separator + "(-?[0-9]{1,6})");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) {
    return std::nullopt;
  }
  const int first = std::stoi(match[1]);
  const int second = std::stoi(match[2]);
  if (first < low || first > high || second < low || second > high) {
    return std::nullopt;
  }
  return std::make_pair(first, second);
}

// The Unicode table of --table: a written table (131072 bytes) or the mapping text.
bool LoadTable(const std::string &path, UnicodeTable &table) {
  const StdioFile input = OpenInput(path);
  if (!input) {
    return false;
  }
  std::vector<uint8_t> bytes(kUnicodeTableFileSize + 1);
  const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), input.Get());
  if (std::ferror(input.Get())) {
    ReportError(path, DescribeFailure("cannot read", errno));
    return false;
  }
  if (size == kUnicodeTableFileSize) {
    for (std::size_t u = 0; u < table.size(); ++u) {
      table[u] = static_cast<uint16_t>(bytes[2 * u] << 8 | bytes[2 * u + 1]);
    }
    return true;
  }
  std::rewind(input.Get());
  if (!ReadUnicodeTable(input.Get(), table)) {
    ReportError(path, DescribeFailure("cannot read", errno));
    return false;
  }
  return true;
}

bool WritePanelPng(const RenderedPanel &panel, int scale, const std::string &path) {
  const auto width = static_cast<uint32_t>(panel.width * scale);
  std::vector<uint8_t> row(width);
  return WriteOutputFile(path, [&](std::FILE *out) {
    std::string error;
    const bool written = WritePalettePng(
        out, width, static_cast<uint32_t>(panel.height * scale),
        [&](uint32_t y) {
          for (uint32_t x = 0; x < width; ++x) {
            row[x] = panel.Lit(static_cast<int>(x) / scale, static_cast<int>(y) / scale)
                         ? kSheetPaper
                         : kSheetInk;
          }
          return row.data();
        },
        error);
    if (!written) {
      ReportError(path, error);
    }
    return written;
  });
}

void PrintPanel(const RenderedPanel &panel) {
  for (int y = 0; y < panel.height; ++y) {
    for (int x = 0; x < panel.width; ++x) {
      std::putchar(panel.Lit(x, y) ? '#' : '.');
    }
    std::putchar('\n');
  }
}

int RunRender(const CommandArguments &arguments) {
  const std::vector<std::string> fontPaths = arguments.Values("--font");
  if (fontPaths.empty()) {
    return UsageError("render: give the fonts with --font FONT.bdf");
  }
  RenderedPanel panel;
  panel.width = 128;
  panel.height = 64;
  if (arguments.Has("--display")) {
    const auto size = ParsePair(arguments.options.at("--display"), "x", 1, kLargestPanelSide);
    if (!size || size->second % 8 != 0) {
      return UsageError("render: --display takes WIDTHxHEIGHT, up to 4096 each, the height a "
                        "multiple of 8");
    }
    std::tie(panel.width, panel.height) = *size;
  }
  std::pair<int, int> at{0, 0};
  if (arguments.Has("--at")) {
    const auto position = ParsePair(arguments.options.at("--at"), ",", -32768, 32767);
    if (!position) {
      return UsageError("render: --at takes X,Y, whole numbers from -32768 to 32767");
    }
    at = *position;
  }
  int scale = kDefaultScale;
  if (arguments.Has("--scale")) {
    const auto parsed = ParsePair("1," + arguments.options.at("--scale"), ",", 1, kLargestScale);
    if (!parsed) {
      return UsageError("render: --scale takes a whole number from 1 to 16");
    }
    scale = parsed->second;
  }
  const std::string &text = arguments.operands[0];
  const std::string &out = arguments.operands[1];
  if (out != "-" && !EndsWith(out, ".png") && !EndsWith(out, ".bin")) {
    return UsageError("render: OUT ends in .png or .bin, or is - for text");
  }
  if (text.size() > kLongestRenderText) {
    return UsageError("render: TEXT is longer than 65535 bytes");
  }

  std::vector<GlyphSet> fonts;
  if (!LoadGlyphFonts(fontPaths, fonts)) {
    return kExitFailure;
  }
  UnicodeTable table;
  if (arguments.Has("--table")) {
    if (!LoadTable(arguments.options.at("--table"), table)) {
      return kExitFailure;
    }
  } else {
    FillBuiltinUnicodeTable(table);
  }
  std::vector<const GlyphSet *> sources;
  for (const GlyphSet &font : fonts) {
    sources.push_back(&font);
  }
  std::vector<uint32_t> missing;
  std::string problem;
  if (!RenderText(GlyphSource(sources, table), text, at.first, at.second, panel, missing,
                  problem)) {
    ReportError("text", problem);
    return kExitFailure;
  }

  bool written = true;
  if (out == "-") {
    PrintPanel(panel);
  } else if (EndsWith(out, ".png")) {
    written = WritePanelPng(panel, scale, out);
  } else {
    written = WriteOutputFile(out, [&](std::FILE *stream) {
      std::fwrite(panel.bytes.data(), 1, panel.bytes.size(), stream);
      return true;
    });
  }
  ReportMissingCharacters(missing, {});
  return written && missing.empty() ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kRenderCommand = {
    "render",
    "--font FONT.bdf [--font FONT2.bdf] [--table TABLE] [--display 128x64] [--at X,Y] "
    "[--scale N] TEXT OUT",
    "TEXT as the display shows it: OUT.png, the page buffer OUT.bin, or - for text",
    {{"--font", true}, {"--table", true}, {"--display", true}, {"--at", true}, {"--scale", true}},
    2,
    2,
    RunRender,
};
