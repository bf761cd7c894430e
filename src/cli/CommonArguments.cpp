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
