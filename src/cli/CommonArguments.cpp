#include "cli/CommonArguments.h"

void AddFontOperand(CLI::App &command, std::string &font) {
  command.add_option("FONT.bdf", font, "the BDF font to read")->required();
}

void AddOutputOperand(CLI::App &command, std::string &output, const char *name, const char *what) {
  command.add_option(name, output, std::string(what) + " to write; - writes it to standard output")
      ->required();
}

void AddStrictFlag(CLI::App &command, bool &strict) {
  command.add_flag("--strict", strict,
                   "a warning is an error: exit 1 and leave the output as it was");
}

void AddCodesOption(CLI::App &command, CodeReading &codes) {
  command
      .add_option_function<std::string>(
          "--codes",
          [&codes](const std::string &value) {
            codes = value == "name" ? CodeReading::Name : CodeReading::Encoding;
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
}

void AddFontOptions(CLI::App &command, std::vector<std::string> &fonts, CodeReading &codes) {
  command
      .add_option("--font", fonts,
                  "a BDF font of the glyphs, given once for each font; a character comes from the "
                  "first that has it")
      ->type_name("FONT.bdf")
      ->required();
  AddCodesOption(command, codes);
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
            PanelLayout layout;
            return ParsePanelLayout(value, layout)
                       ? std::string()
                       : "'" + value + "' is none of " + PanelLayoutNames();
          },
          "", "layout"));
}
