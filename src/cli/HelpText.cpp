#include "cli/HelpText.h"

#include "cli/ErrorReport.h"

#include <algorithm>

namespace {

constexpr std::size_t kLineWidth = 100;

constexpr const char *kOverviewEnd =
    "\nOUT may be - to write to standard output. The exit status is 0 when all went well; 1 when\n"
    "an input was rejected, an output could not be written or, with --strict, a warning was\n"
    "given; 2 when the command line is wrong.\n";

bool IsOperand(const CLI::Option *option) { return !option->nonpositional(); }

// "-h, --help" or "--scale N".
std::string OptionText(const CLI::Option &option) {
  std::string text;
  const auto add = [&text](const std::string &name) { text += (text.empty() ? "" : ", ") + name; };
  for (const std::string &name : option.get_snames()) {
    add("-" + name);
  }
  for (const std::string &name : option.get_lnames()) {
    add("--" + name);
  }
  if (!option.get_type_name().empty()) {
    text += " " + option.get_type_name();
  }
  return text;
}

// Two columns: what is typed, and what it does, wrapped within the line width.
std::string Table(const std::vector<std::pair<std::string, std::string>> &rows) {
  std::size_t width = 0;
  for (const auto &row : rows) {
    width = std::max(width, row.first.size());
  }
  const std::string indent(2 + width + 3, ' ');
  std::string text;
  for (const auto &[typed, meaning] : rows) {
    std::string line = "  " + typed + std::string(width - typed.size() + 3, ' ');
    std::size_t start = 0;
    while (start < meaning.size()) {
      std::size_t end = meaning.size();
      if (line.size() + (end - start) > kLineWidth) {
        const std::size_t blank = meaning.rfind(' ', start + (kLineWidth - line.size()));
        end = (blank == std::string::npos || blank <= start) ? end : blank;
      }
      text += line + meaning.substr(start, end - start) + "\n";
      line = indent;
      start = meaning.find_first_not_of(' ', end);
      start = start == std::string::npos ? meaning.size() : start;
    }
  }
  return text;
}

std::string CommandHelp(const CLI::App &command, const SynopsisFunction &synopsisOf) {
  std::string text = std::string("Usage: ") + kProgramName + " " + command.get_name() + " " +
                     synopsisOf(command) + "\n" + command.get_description() + "\n\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CLI::Option *option : command.get_options()) {
    if (option != command.get_help_ptr()) {
      const std::string typed = IsOperand(option) ? option->get_name(true) : OptionText(*option);
      rows.emplace_back(typed, option->get_description());
    }
  }
  rows.emplace_back(OptionText(*command.get_help_ptr()), command.get_help_ptr()->get_description());
  text += Table(rows);
  if (!command.get_footer().empty()) {
    text += "\n" + command.get_footer() + "\n";
  }
  return text;
}

std::string Overview(const CLI::App &program, const SynopsisFunction &synopsisOf) {
  std::string text = std::string("Usage: ") + kProgramName + " COMMAND ARGUMENTS\n" +
                     program.get_description() + "\n\nCommands:\n";
  for (const CLI::App *command : program.get_subcommands([](const CLI::App *) { return true; })) {
    text += "  " + command->get_name() + std::string(9 - command->get_name().size(), ' ') +
            synopsisOf(*command) + "\n           " + command->get_description() + "\n";
  }
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CLI::Option *option : program.get_options()) {
    rows.emplace_back(OptionText(*option), option->get_description());
  }
  text += "\nOptions:\n" + Table(rows) + kOverviewEnd + "Run '" + kProgramName +
          " COMMAND --help' for a command's options and an example.\n";
  return text;
}

} // namespace

std::string HelpText(const CLI::App &app, const SynopsisFunction &synopsisOf) {
  return app.get_parent() == nullptr ? Overview(app, synopsisOf) : CommandHelp(app, synopsisOf);
}

std::string DeclaredSynopsis(const CLI::App &command) {
  std::string text;
  for (const CLI::Option *option : command.get_options()) {
    if (option == command.get_help_ptr()) {
      continue;
    }
    std::string typed = IsOperand(option) ? option->get_name(true) : OptionText(*option);
    if (!option->get_required()) {
      typed = "[" + typed + "]";
    }
    text += (text.empty() ? "" : " ") + typed;
  }
  return text;
}
