#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/GlyphFonts.h"
#include "cli/ImageInput.h"
#include "cli/OutputWriting.h"
#include "codes/JisX0208Mapping.h"
#include "codes/UnicodeTable.h"
#include "files/FileName.h"
#include "image/ImageGlyphs.h"
#include "sheet/PanelPng.h"
#include "subset/TextRender.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>

namespace {

constexpr int kDefaultScale = 4;

struct RenderArguments {
  std::vector<std::string> fonts;
  FontOptions fontOptions;
  std::string image;
  std::string table;
  std::string display = "128x64";
  std::string at = "0,0";
  PanelLayout layout = PanelLayout::Pages;
  int scale = kDefaultScale;
  std::string text;
  std::string output;
};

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
  InputBytes input;
  if (!ReadInput(path, kTextInputLimit, input)) {
    return false;
  }
  if (input.size == kUnicodeTableFileSize) {
    UnicodeTableFromFile(reinterpret_cast<const uint8_t *>(input.data.get()), table);
    return true;
  }
  ReadUnicodeTable(input.Bytes(), table);
  return true;
}

bool WritePicture(const RenderedPanel &panel, int scale, const std::string &path) {
  return WriteOutputFile(path, [&](std::FILE *out) {
    std::string error;
    const bool written = WritePanelPng(panel, scale, out, error);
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

std::optional<std::pair<int, int>> ParseDisplay(const std::string &text) {
  const auto size = ParsePair(text, "x", 1, kLargestPanelSide);
  return size && size->second % 8 == 0 ? size : std::nullopt;
}

std::optional<std::pair<int, int>> ParsePosition(const std::string &text) {
  return ParsePair(text, ",", -32768, 32767);
}

// The fonts of --font, or the glyphs of --image as one font.
bool LoadRenderFonts(const RenderArguments &arguments, std::vector<GlyphSet> &fonts) {
  if (arguments.image.empty()) {
    return LoadGlyphFonts(arguments.fonts, arguments.fontOptions, fonts);
  }
  SubsetFont image;
  ImageFacts facts;
  if (!LoadImage(arguments.image, image, facts)) {
    return false;
  }
  fonts.push_back(GlyphSetOfImage(image));
  return true;
}

int RunRender(const RenderArguments &arguments) {
  RenderedPanel panel;
  std::tie(panel.width, panel.height) = *ParseDisplay(arguments.display);
  const std::pair<int, int> at = *ParsePosition(arguments.at);
  const std::string &text = arguments.text;
  const std::string &out = arguments.output;
  std::vector<std::string> inputs = arguments.fonts;
  for (const std::string *input : {&arguments.table, &arguments.image}) {
    if (!input->empty()) {
      inputs.push_back(*input);
    }
  }
  if (!OutputIsNoInput(out, inputs)) {
    return kExitFailure;
  }
  std::vector<GlyphSet> fonts;
  if (!LoadRenderFonts(arguments, fonts)) {
    return kExitFailure;
  }
  UnicodeTable table;
  if (!arguments.table.empty()) {
    if (!LoadTable(arguments.table, table)) {
      return kExitFailure;
    }
  } else {
    FillBuiltinUnicodeTable(table);
  }
  std::vector<uint32_t> missing;
  std::string problem;
  if (!RenderText(GlyphSource(fonts, table), text, at.first, at.second, panel, missing, problem)) {
    ReportError("text", problem);
    return kExitFailure;
  }

  bool written = true;
  if (IsStandardOutput(out)) {
    PrintPanel(panel);
  } else if (NameEndsWith(out, ".png")) {
    written = WritePicture(panel, arguments.scale, out);
  } else {
    const std::vector<uint8_t> bytes =
        PagesInLayout(panel.bytes, panel.width, panel.height, arguments.layout);
    written = WriteOutputFile(out, [&](std::FILE *stream) {
      std::fwrite(bytes.data(), 1, bytes.size(), stream);
      return true;
    });
  }
  ReportMissingCharacters(missing, {});
  return written && missing.empty() ? kExitSuccess : kExitFailure;
}

std::string CheckDisplay(const std::string &text) {
  return ParseDisplay(text) ? ""
                            : "'" + text + "' is not WIDTHxHEIGHT, each 1 to 4096, the height a " +
                                  "multiple of 8";
}

std::string CheckPosition(const std::string &text) {
  return ParsePosition(text) ? "" : "'" + text + "' is not X,Y, each -32768 to 32767";
}

std::string CheckOutput(const std::string &text) {
  return IsStandardOutput(text) || NameEndsWith(text, ".png") || NameEndsWith(text, ".bin")
             ? ""
             : "'" + text + "' ends in neither .png nor .bin, and is not -";
}

std::string CheckText(const std::string &text) {
  return text.size() <= kLongestRenderText ? "" : "TEXT is longer than 65535 bytes";
}

std::function<int()> DefineRender(CLI::App &command) {
  auto arguments = std::make_shared<RenderArguments>();
  CLI::Option *const fonts = AddFontOptions(command, arguments->fonts, arguments->fontOptions);
  fonts->required(false);
  command
      .add_option("--image", arguments->image,
                  "a storage image written by `image`, drawn from in place of --font")
      ->type_name("IMAGE.img")
      ->excludes(fonts);
  command
      .add_option("--table", arguments->table,
                  "the Unicode mapping: the JIS X 0208 mapping text or a table written by `table` "
                  "(the built-in mapping if not given)")
      ->type_name("TABLE");
  command.add_option("--display", arguments->display, "the panel's size (128x64 if not given)")
      ->type_name("WIDTHxHEIGHT")
      ->check(CLI::Validator(CheckDisplay, "", "display"));
  command
      .add_option("--at", arguments->at,
                  "the top-left pixel of the first glyph's cell (0,0 if not given); --at=-4,2 for "
                  "a negative X")
      ->type_name("X,Y")
      ->check(CLI::Validator(CheckPosition, "", "position"));
  AddLayoutOption(command, arguments->layout, "the layout of OUT.bin");
  AddScaleOption(command, arguments->scale, "pixels of the PNG per panel pixel");
  command.add_option("TEXT", arguments->text, "the text, UTF-8; a newline starts the next line")
      ->required()
      ->check(CLI::Validator(CheckText, "", "text"));
  command
      .add_option("OUT", arguments->output,
                  "OUT.png, a picture; OUT.bin, the display memory in --layout; -, the panel as "
                  "text")
      ->required()
      ->check(CLI::Validator(CheckOutput, "", "output"));
  return [arguments] {
    if (arguments->fonts.empty() && arguments->image.empty()) {
      return UsageError("render", "give the glyphs: --font FONT.bdf or --image IMAGE.img");
    }
    return RunRender(*arguments);
  };
}

} // namespace

const Command kRenderCommand = {
    "render",
    "TEXT as the display shows it: a PNG, the page buffer, or text",
    "fontrel-cli render --font shnmk12.bdf --font shnm6x12r.bdf --at 2,3 '日本語ABC' screen.png",
    nullptr,
    DefineRender,
};
