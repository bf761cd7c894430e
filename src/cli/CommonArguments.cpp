/*
 * Declares operands and options for commands to share, so that their names, help and checks read
 * alike. Each adding function binds its option to a variable of the caller, which must therefore
 * outlive the parse. The checks look at the text during parsing, and an empty string from them
 * means the value is accepted; a refused value becomes a CLI11 parse error and the command does
 * not run.
 */
#include "cli/CommonArguments.h"

#include "subset/SubsetHeader.h"
#include "text/WholeNumber.h"

namespace {

// Used for the check and for the help text, so the two cannot disagree.
constexpr int kLargestScale = 16;
// Four digits: more faces than any collection holds.
constexpr int kLargestFace = 9999;

// A whole number from low to high, which the check's text says as such.
CLI::Validator RangeCheck(int low, int high, const std::string &name) {
  // The bounds are written into the message: 1 and 16 give "a whole number from 1 to 16".
  return NumberCheck(low, high,
                     "a whole number from " + std::to_string(low) + " to " + std::to_string(high),
                     name);
}

} // namespace

CLI::Validator NumberCheck(int low, int high, const std::string &what, const std::string &name) {
  // The bounds are captured by value because the check runs during parsing, after this call has
  // returned.
  return ValueCheck(
      [low, high](const std::string &text) { return ParseWholeNumber(text, low, high); }, what,
      name);
}

void AddFontOperand(CLI::App &command, std::string &font) {
  command
      .add_option("FONT.bdf", font,
                  "the font to read: BDF, PCF, TrueType or OpenType, gzip-compressed BDF and PCF "
                  "too; - reads standard input")
      ->required();
}

// what opens the help text, so it should be a noun phrase: "the binary" gives "the binary to
// write; - writes it to standard output".
void AddOutputOperand(CLI::App &command, std::string &output, const char *name, const char *what) {
  command.add_option(name, output, std::string(what) + " to write; - writes it to standard output")
      ->required();
}

void AddFontReadingOptions(CLI::App &command, FontOptions &options) {
  command
      .add_option_function<std::string>(
          "--codes",
          [&options](const std::string &value) {
            // The check below has already refused other words, so whatever is not "name" is
            // "encoding" here. Without --codes this does not run, and options.codes keeps the
            // value it had.
            options.codes = value == "name" ? CodeReading::Name : CodeReading::Encoding;
          },
          "name: codes from the glyph names, as the window reads them; encoding: from ENCODING, by "
          "the font's CHARSET_REGISTRY (by default the names when every one is a hexadecimal "
          "code, ENCODING otherwise)")
      ->type_name("name|encoding")
      ->check(CLI::Validator(
          [](const std::string &value) {
            return value == "name" || value == "encoding"
                       ? std::string()
                       : "'" + value + "' is neither name nor encoding";
          },
          "", "code reading"));
  // The smallest and largest heights in the help are the same constants the check uses, so
  // changing one of them changes both.
  command
      .add_option("--size", options.size,
                  "a TrueType or OpenType font's glyphs PIXELS high, " +
                      std::to_string(kSmallestGlyphHeight) + " to " +
                      std::to_string(kLargestGlyphHeight) +
                      ": from its embedded bitmaps of that size where it has them, from its "
                      "outlines otherwise (its own bitmaps' size, or " +
                      std::to_string(kDefaultPixelSize) + ", if not given)")
      ->type_name("PIXELS")
      ->check(RangeCheck(kSmallestGlyphHeight, kLargestGlyphHeight, "size"));
  // Uses NumberCheck with its own wording, where RangeCheck would show the upper bound as if it
  // were a meaningful limit.
  command
      .add_option("--face", options.face,
                  "the face to read of a font collection (.ttc, .otc), from 0; `info` lists them")
      ->type_name("N")
      ->check(NumberCheck(0, kLargestFace, "a face number (0, 1, 2, ...)", "face"));
}

CLI::Option *AddFontOptions(CLI::App &command, FontFileArguments &fonts) {
  CLI::Option *const option =
      command
          .add_option("--font", fonts.paths,
                      "a font of the glyphs (BDF, PCF, TrueType, OpenType), given once for each "
                      "font; a character comes from the first that has it; - reads standard input")
          ->type_name("FONT.bdf")
          ->required();
  // One set of reading options serves the whole list: --codes, --size and --face cannot differ
  // from font to font.
  AddFontReadingOptions(command, fonts.options);
  return option;
}

// scale must hold its default before this call: the help text reads it here, and it stays in force
// when the option is absent. A scale of 2 gives "1 to 16 (2 if not given)".
void AddScaleOption(CLI::App &command, int &scale, const std::string &what) {
  command
      .add_option("--scale", scale,
                  what + ", 1 to " + std::to_string(kLargestScale) + " (" + std::to_string(scale) +
                      " if not given)")
      ->type_name("N")
      ->check(RangeCheck(1, kLargestScale, "scale"));
}

// Returns an empty string for a name that may be used, the form a CLI11 check expects, so a check
// can return this result unchanged.
std::string LibraryNameClash(const std::string &name) {
  return IsLibraryName(name) ? "'" + name + "' is the Fontrel library's own (FONTREL_..., " +
                                   "fontrel_...); choose another name"
                             : "";
}

void AddLayoutOption(CLI::App &command, PanelLayout &layout, const char *what) {
  command
      .add_option_function<std::string>(
          "--layout", [&layout](const std::string &value) { ParsePanelLayout(value, layout); },
          std::string(what) +
              ": pages, column bytes page by page, bit 0 on top (SSD1306, SH1106; if not given); "
              "pages-msb, bit 7 on top; rows, row after row, bit 7 leftmost (ST7920, e-paper); "
              "rows-lsb, bit 0 leftmost. The library must be built with the same FONTREL_LAYOUT")
      ->type_name("LAYOUT")
      ->check(CLI::Validator(
          [](const std::string &value) {
            // Parsed into a local layout just to learn whether the name is known. The callback
            // parses the accepted text again into the caller's layout, so a refused value leaves
            // that one unchanged and the callback need not test the result.
            PanelLayout layout;
            return ParsePanelLayout(value, layout)
                       ? std::string()
                       : "'" + value + "' is none of " + PanelLayoutNames();
          },
          "", "layout"));
}
