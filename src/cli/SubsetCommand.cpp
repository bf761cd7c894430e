/*
 * Writes a header with the glyphs that a set of text files needs. DefineSubset collects the
 * options and one list of files, whose last entry is the output. RunSubset splits that list,
 * settles the name and refuses options that clash before a file is read. RunTextProduct then reads
 * the texts, opens the fonts and calls back to MakeSubset with both.
 */
#include "cli/Command.h"
#include "cli/CommonArguments.h"
#include "cli/ErrorReport.h"
#include "cli/TextProduct.h"
#include "subset/SubsetHeader.h"

#include <memory>

namespace {

struct SubsetArguments {
  FontFileArguments fonts;
  std::string name;
  PanelLayout layout = PanelLayout::Pages;
  bool msbTop = false;
  std::vector<std::string> files; // the text files, then the output
};

int RunSubset(const SubsetArguments &arguments) {
  // The option expects at least two files, so back() exists and at least one text is left once the
  // output is taken off.
  const std::string &out = arguments.files.back();
  const std::vector<std::string> texts(arguments.files.begin(), arguments.files.end() - 1);
  SubsetOptions options{out, arguments.name.empty() ? SubsetNameOf(out) : arguments.name,
                        arguments.layout};
  // The flag's callback has already turned the default layout into PagesMsb, so another layout
  // here was asked for with --layout.
  if (arguments.msbTop && arguments.layout != PanelLayout::PagesMsb) {
    return UsageError("subset", "--msb-top is --layout pages-msb; it goes with no other layout");
  }
  // The name the output gives; one given with --name is checked as it is parsed.
  if (!IsSubsetName(options.name)) {
    return UsageError("subset",
                      "'" + options.name + "' cannot begin C names; give one with --name NAME");
  }
  if (IsLibraryName(options.name)) {
    return UsageError("subset", "'" + options.name +
                                    "' is the Fontrel library's own (FONTREL_..., fontrel_...); "
                                    "give another with --name NAME");
  }
  // Capturing options by reference is enough, as RunTextProduct calls this function before it
  // returns.
  return RunTextProduct(out, arguments.fonts, texts, [&](const auto &fonts, const auto &named) {
    return MakeSubset(fonts, named, options);
  });
}

// The clash is looked at only for a valid C name; what LibraryNameClash returns goes to CLI11 as
// the verdict, where an empty string accepts.
std::string CheckName(const std::string &name) {
  return IsSubsetName(name) ? LibraryNameClash(name)
                            : "'" + name + "' is no C name (letters, digits, _; no digit first)";
}

std::function<int()> DefineSubset(CLI::App &command) {
  auto arguments = std::make_shared<SubsetArguments>();
  AddFontOptions(command, arguments->fonts);
  command
      .add_option("--name", arguments->name,
                  "the beginning of the header's C names (OUT's name without its extension if not "
                  "given)")
      ->type_name("NAME")
      ->check(CLI::Validator(CheckName, "", "name"));
  AddLayoutOption(command, arguments->layout, "the layout the glyph bytes are stored in");
  command.add_flag_callback(
      "--msb-top",
      [arguments] {
        arguments->msbTop = true;
        // Only Pages is replaced. With --layout rows the layout stays as it is, and msbTop lets
        // RunSubset see the contradiction and refuse it.
        if (arguments->layout == PanelLayout::Pages) {
          arguments->layout = PanelLayout::PagesMsb;
        }
      },
      "the same as --layout pages-msb: bit 7 the top row, as in the classic outputs");
  command
      .add_option("FILES", arguments->files,
                  "the text files (C, C++ and Arduino sources: their literals), then OUT.h, the "
                  "header to write")
      ->expected(2, -1)
      ->required();
  return [arguments] { return RunSubset(*arguments); };
}

} // namespace

const Command kSubsetCommand = {
    "subset",
    "the glyphs of the characters a program uses, as a header for the chip",
    "fontrel-cli subset --font shnmk12.bdf --font shnm6x12r.bdf --name jp sketch.ino jp_font.h",
    "--font FONT.bdf [--font FONT2.bdf] [--codes name|encoding] [--name NAME] [--layout LAYOUT] "
    "TEXT-FILE... OUT.h",
    DefineSubset,
};
