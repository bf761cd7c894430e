/*
 * Draws text into a panel and writes it as a picture, as display memory or as text. DefineRender
 * binds the options to a shared RenderArguments and checks each value alone; the function it
 * returns checks the rules that span several options, then calls RunRender. RunRender goes from
 * the cheap refusals to the costly work: output against inputs, fonts, mapping, opening the
 * output, drawing. FinishPanel picks the form from the output's name. Sizes and positions stay
 * text in RenderArguments and are parsed again where they are used.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"
#include "convert/MappingInput.h"
#include "convert/PanelValues.h"
#include "convert/TextOutputs.h"
#include "files/FileName.h"

#include <memory>
#include <optional>

namespace {

constexpr int kDefaultScale = 4;

struct RenderArguments {
  FontFileArguments fonts;
  std::string image;
  std::string table;
  // CLI11 does not run a check on an option that is not given, so the defaults of display and at
  // must parse by themselves: their parsed values are dereferenced untested.
  std::string display = "128x64";
  std::string at = "0,0";
  PanelLayout layout = PanelLayout::Pages;
  int scale = kDefaultScale;
  // Empty means no box, and then BoxOf passes on neither hang nor leading.
  std::string box;
  bool hang = false;
  int leading = 0;
  std::string text;
  std::string output;
};

// A panel in pages holds whole pages of 8 rows; one in rows may be any height (e-paper).
std::string CheckHeightInLayout(const RenderArguments &arguments) {
  // The second part of the parsed size is the height: 128x64 gives 64, which is 8 whole pages,
  // while a height of 60 would be refused in a layout of pages.
  if (HoldsHeight(arguments.layout, ParsePanelSize(arguments.display)->second)) {
    return "";
  }
  return std::string("--display ") + arguments.display + ": a panel in --layout " +
         PanelLayoutName(arguments.layout) +
         " is a multiple of 8 rows high; in rows or rows-lsb it may be any height";
}

// --box, --hang and --leading as the front door takes them.
std::optional<TextBox> BoxOf(const RenderArguments &arguments) {
  // No box is a different answer from a box with default values, so DrawText can tell the two
  // apart.
  if (arguments.box.empty()) {
    return std::nullopt;
  }
  TextBox box;
  std::tie(box.width, box.height) = *ParseBoxSize(arguments.box);
  box.leading = arguments.leading;
  box.hang = arguments.hang;
  return box;
}

// The fonts of --font, or the glyphs of --image as one font.
bool OpenRenderFonts(const RenderArguments &arguments, Inputs &inputs,
                     std::vector<OpenedFont> &fonts) {
  // DefineRender's function has made sure that there is a font path or an image, so an empty image
  // means that paths has at least one entry.
  if (arguments.image.empty()) {
    return OpenFontFiles(arguments.fonts.paths, arguments.fonts.options, inputs, fonts);
  }
  if (!inputs.Read(arguments.image, kFontInputLimit)) {
    return false;
  }
  // The image stands as a single font named after its file, so RunRender handles both sources
  // alike.
  fonts.resize(1);
  fonts[0].name = arguments.image;
  Messages messages;
  // Last() is what the Read above brought in, so no other Read may come between them. The messages
  // are printed whether or not the image opened, so a failure is explained too.
  const bool opened = OpenImageGlyphs(inputs.Last(), fonts[0].font.glyphs, messages);
  PrintMessages(messages);
  return opened;
}

// The panel as its output's name asks: a picture, the display memory, or text.
int FinishPanel(const RenderArguments &arguments, const RenderedPanel &panel, Product product,
                OutputTarget &output) {
  const std::string &out = arguments.output;
  // The order matters only in that the last branch takes what is left: CheckOutput lets through -,
  // .png and .bin alone, so that is .bin. The scale counts only for the picture and the layout
  // only for the display memory.
  if (IsStandardOutput(out)) {
    product.files.push_back(PanelText(panel, out));
  } else if (NameEndsWith(out, ".png")) {
    PanelPicture(panel, arguments.scale, out, product);
  } else {
    product.files.push_back(PanelMemory(panel, arguments.layout, out));
  }
  return FinishProduct(product, output);
}

int RunRender(const RenderArguments &arguments) {
  // Both texts were checked while parsing, or are the defaults, so the results are dereferenced
  // directly.
  const auto [width, height] = *ParsePanelSize(arguments.display);
  const auto [x, y] = *ParsePanelPosition(arguments.at);
  std::vector<std::string> inputs = arguments.fonts.paths;
  // An option that was not given is an empty string and must not enter the list as a file name.
  for (const std::string *input : {&arguments.table, &arguments.image}) {
    if (!input->empty()) {
      inputs.push_back(*input);
    }
  }
  // This comes before the output is opened, so that the command cannot write over a file it still
  // has to read.
  if (!OutputIsNoInput(arguments.output, inputs)) {
    return kExitFailure;
  }
  Inputs read;
  std::vector<OpenedFont> fonts;
  if (!OpenRenderFonts(arguments, read, fonts)) {
    return kExitFailure;
  }
  // A null pointer stands for the built-in mapping and stays null unless --table is given.
  std::unique_ptr<UnicodeTable> table;
  if (!arguments.table.empty()) {
    if (!read.Read(arguments.table, kTextInputLimit)) {
      return kExitFailure;
    }
    table = LoadUnicodeTable(read.Last());
  }
  // A large picture takes long to make: it is made into the output's temporary, opened first.
  OutputTarget output(arguments.output);
  // Opening before drawing also means that an output that cannot be opened ends the command before
  // any glyph is drawn.
  if (!output.Open()) {
    return kExitFailure;
  }
  RenderedPanel panel;
  // GlyphsOf gives DrawText the glyphs of the fonts opened above, so fonts has to stay alive and
  // unchanged until the drawing is done.
  Product drawn = DrawText(GlyphsOf(fonts), table.get(), arguments.text,
                           {width, height, x, y, BoxOf(arguments)}, panel);
  // An empty panel is the sign that nothing could be drawn. FinishPanel is not reached on this
  // path, so the messages that say why are printed here.
  if (panel.bytes.empty()) {
    PrintMessages(drawn.messages);
    return kExitFailure;
  }
  return FinishPanel(arguments, panel, std::move(drawn), output);
}

// As a CLI11 validator it answers with an empty string to accept and with the message to refuse.
// FinishPanel relies on these three forms being the only ones; a new ending needs a branch there
// as well.
std::string CheckOutput(const std::string &text) {
  return IsStandardOutput(text) || NameEndsWith(text, ".png") || NameEndsWith(text, ".bin")
             ? ""
             : "'" + text + "' ends in neither .png nor .bin, and is not -";
}

// The limit is in bytes, not characters: 日 takes 3 bytes in UTF-8, so 21845 such characters fill
// 65535 bytes exactly.
std::string CheckText(const std::string &text) {
  return text.size() <= kLongestRenderText ? "" : "TEXT is longer than 65535 bytes";
}

std::function<int()> DefineRender(CLI::App &command) {
  // CLI11 keeps references to these fields and writes them during parsing, after this function has
  // returned. The returned function's copy of the pointer keeps them alive.
  auto arguments = std::make_shared<RenderArguments>();
  CLI::Option *const fonts = AddFontOptions(command, arguments->fonts);
  // --font cannot be required, as --image may take its place. The two exclude each other below,
  // and the returned function refuses a command with neither.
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
      ->check(ValueCheck(ParsePanelSize, "WIDTHxHEIGHT, each 1 to 4096", "display"));
  command
      .add_option("--at", arguments->at,
                  "the top-left pixel of the first glyph's cell (0,0 if not given); --at=-4,2 for "
                  "a negative X")
      ->type_name("X,Y")
      ->check(ValueCheck(ParsePanelPosition, "X,Y, each -32768 to 32767", "position"));
  // The option is kept so that --hang and --leading can be tied to it: CLI11 then refuses either
  // of them without --box.
  CLI::Option *const box =
      command
          .add_option("--box", arguments->box,
                      "a box of this size at --at: TEXT is broken into lines to fit it by "
                      "Japanese rules, as the chip's library breaks it")
          ->type_name("WIDTHxHEIGHT")
          ->check(ValueCheck(ParseBoxSize,
                             "WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestBoxSide), "box"));
  command
      .add_flag("--hang", arguments->hang,
                "with --box: a line's last 、 or 。 may hang past the box's right edge")
      ->needs(box);
  command
      .add_option("--leading", arguments->leading,
                  "with --box: rows added between lines, 0 to 255 (0 if not given)")
      ->type_name("N")
      ->check(NumberCheck(0, kMostLeading, "a number of rows, 0 to " + std::to_string(kMostLeading),
                          "leading"))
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
    // The height can be judged only once both --display and --layout are known, and they may come
    // in any order, so this waits until parsing is over.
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
