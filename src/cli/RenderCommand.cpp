#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "codes/UnicodeTable.h"
#include "convert/TextOutputs.h"
#include "files/FileName.h"

#include <memory>
#include <optional>
#include <regex>

namespace {

constexpr int kDefaultScale = 4;

struct RenderArguments {
  FontFileArguments fonts;
  std::string image;
  std::string table;
  std::string display = "128x64";
  std::string at = "0,0";
  PanelLayout layout = PanelLayout::Pages;
  int scale = kDefaultScale;
  std::string box;
  bool hang = false;
  int leading = 0;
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
void LoadTable(const NamedInput &input, UnicodeTable &table) {
  if (input.bytes.size() == kUnicodeTableFileSize) {
    UnicodeTableFromFile(reinterpret_cast<const uint8_t *>(input.bytes.data()), table);
  } else {
    ReadUnicodeTable(input.bytes, table);
  }
}

std::optional<std::pair<int, int>> ParseDisplay(const std::string &text) {
  return ParsePair(text, "x", 1, kLargestPanelSide);
}

// A panel in pages holds whole pages of 8 rows; one in rows may be any height (e-paper).
std::string CheckHeightInLayout(const RenderArguments &arguments) {
  const int height = ParseDisplay(arguments.display)->second;
  if (InRows(arguments.layout) || height % 8 == 0) {
    return "";
  }
  return std::string("--display ") + arguments.display + ": a panel in --layout " +
         PanelLayoutName(arguments.layout) +
         " is a multiple of 8 rows high; in rows or rows-lsb it may be any height";
}

std::optional<std::pair<int, int>> ParsePosition(const std::string &text) {
  return ParsePair(text, ",", -32768, 32767);
}

// The largest box each way and the most rows between its lines, as the library takes them.
constexpr int kLargestBoxSide = 32767;
constexpr int kMostLeading = 255;

std::optional<std::pair<int, int>> ParseBox(const std::string &text) {
  return ParsePair(text, "x", 1, kLargestBoxSide);
}

// --box, --hang and --leading as the front door takes them.
std::optional<TextBox> BoxOf(const RenderArguments &arguments) {
  if (arguments.box.empty()) {
    return std::nullopt;
  }
  TextBox box;
  std::tie(box.width, box.height) = *ParseBox(arguments.box);
  box.leading = arguments.leading;
  box.hang = arguments.hang;
  return box;
}

// The fonts of --font, or the glyphs of --image as one font.
bool OpenRenderFonts(const RenderArguments &arguments, Inputs &inputs,
                     std::vector<OpenedFont> &fonts) {
  if (arguments.image.empty()) {
    return OpenFontFiles(arguments.fonts.paths, arguments.fonts.options, inputs, fonts);
  }
  if (!inputs.Read(arguments.image, kFontInputLimit)) {
    return false;
  }
  fonts.resize(1);
  fonts[0].name = arguments.image;
  Messages messages;
  const bool opened = OpenImageGlyphs(inputs.Last(), fonts[0].font.glyphs, messages);
  PrintMessages(messages);
  return opened;
}

// The panel as its output's name asks: a picture, the display memory, or text.
int FinishPanel(const RenderArguments &arguments, const RenderedPanel &panel, Product product,
                OutputTarget &output) {
  const std::string &out = arguments.output;
  if (IsStandardOutput(out)) {
    std::string text;
    for (int y = 0; y < panel.height; ++y) {
      for (int x = 0; x < panel.width; ++x) {
        text += panel.Lit(x, y) ? '#' : '.';
      }
      text += '\n';
    }
    product.files.push_back({out, std::vector<uint8_t>(text.begin(), text.end())});
  } else if (NameEndsWith(out, ".png")) {
    PanelPicture(panel, arguments.scale, out, product);
  } else {
    product.files.push_back(PanelMemory(panel, arguments.layout, out));
  }
  return FinishProduct(product, output);
}

int RunRender(const RenderArguments &arguments) {
  const auto [width, height] = *ParseDisplay(arguments.display);
  const auto [x, y] = *ParsePosition(arguments.at);
  std::vector<std::string> inputs = arguments.fonts.paths;
  for (const std::string *input : {&arguments.table, &arguments.image}) {
    if (!input->empty()) {
      inputs.push_back(*input);
    }
  }
  if (!OutputIsNoInput(arguments.output, inputs)) {
    return kExitFailure;
  }
  Inputs read;
  std::vector<OpenedFont> fonts;
  if (!OpenRenderFonts(arguments, read, fonts)) {
    return kExitFailure;
  }
  std::unique_ptr<UnicodeTable> table;
  if (!arguments.table.empty()) {
    if (!read.Read(arguments.table, kTextInputLimit)) {
      return kExitFailure;
    }
    table = std::make_unique<UnicodeTable>();
    LoadTable(read.Last(), *table);
  }
  // A large picture takes long to make: it is made into the output's temporary, opened first.
  OutputTarget output(arguments.output);
  if (!output.Open()) {
    return kExitFailure;
  }
  RenderedPanel panel;
  Product drawn = DrawText(GlyphsOf(fonts), table.get(), arguments.text,
                           {width, height, x, y, BoxOf(arguments)}, panel);
  if (panel.bytes.empty()) {
    PrintMessages(drawn.messages);
    return kExitFailure;
  }
  return FinishPanel(arguments, panel, std::move(drawn), output);
}

std::string CheckDisplay(const std::string &text) {
  return ParseDisplay(text) ? "" : "'" + text + "' is not WIDTHxHEIGHT, each 1 to 4096";
}

std::string CheckPosition(const std::string &text) {
  return ParsePosition(text) ? "" : "'" + text + "' is not X,Y, each -32768 to 32767";
}

std::string CheckBox(const std::string &text) {
  return ParseBox(text)
             ? ""
             : "'" + text + "' is not WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestBoxSide);
}

std::string CheckLeading(const std::string &text) {
  const bool valid = !text.empty() && text.size() <= 3 &&
                     text.find_first_not_of("0123456789") == std::string::npos &&
                     std::stoi(text) <= kMostLeading;
  return valid ? ""
               : "'" + text + "' is not a number of rows, 0 to " + std::to_string(kMostLeading);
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
  CLI::Option *const fonts = AddFontOptions(command, arguments->fonts);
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
  CLI::Option *const box =
      command
          .add_option("--box", arguments->box,
                      "a box of this size at --at: TEXT is broken into lines to fit it by "
                      "Japanese rules, as the chip's library breaks it")
          ->type_name("WIDTHxHEIGHT")
          ->check(CLI::Validator(CheckBox, "", "box"));
  command
      .add_flag("--hang", arguments->hang,
                "with --box: a line's last 、 or 。 may hang past the box's right edge")
      ->needs(box);
  command
      .add_option("--leading", arguments->leading,
                  "with --box: rows added between lines, 0 to 255 (0 if not given)")
      ->type_name("N")
      ->check(CLI::Validator(CheckLeading, "", "leading"))
      ->needs(box);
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
    if (arguments->fonts.paths.empty() && arguments->image.empty()) {
      return UsageError("render", "give the glyphs: --font FONT.bdf or --image IMAGE.img");
    }
    const std::string heightProblem = CheckHeightInLayout(*arguments);
    if (!heightProblem.empty()) {
      return UsageError("render", heightProblem);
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
