/*
 * Builds the help text from the CLI11 declarations, so it follows what the parser accepts.
 * HelpText picks the form: an app without a parent is the program and gets the list of commands,
 * while a command gets its usage line and a table of its options. Both forms take each synopsis
 * from the caller's synopsisOf. DeclaredSynopsis derives one through TypedForm, which also fills
 * the tables, so an option is typed alike in both places.
 */
#include "cli/HelpText.h"

#include "cli/ErrorReport.h"
#include "text/ColumnText.h"

#include <algorithm>

namespace {

constexpr std::size_t kLineWidth = 100;

constexpr const char *kOverviewEnd =
    "\nOUT may be - to write to standard output. The exit status is 0 when all went well; 1 when\n"
    "an input was rejected, an output could not be written or, with --strict, a warning was\n"
    "given; 2 when the command line is wrong.\n";

// How an operand or option is typed: "FONT.bdf", "-h, --help" or "--scale N".
std::string TypedForm(const CLI::Option &option) {
  // An operand has no dashes to add: its positional name is all the user sees.
  if (!option.nonpositional()) {
    return option.get_name(true);
  }
  std::string text;
  // The comma goes before each name but the first, so -h and --help join as "-h, --help".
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

// Each option as the help's table shows it: how it is typed, and what it does.
std::vector<std::pair<std::string, std::string>>
OptionRows(const std::vector<const CLI::Option *> &options) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CLI::Option *option : options) {
    rows.emplace_back(TypedForm(*option), option->get_description());
  }
  return rows;
}

// The command's operands and options, its help flag last.
std::vector<const CLI::Option *> OptionsHelpLast(const CLI::App &command) {
  std::vector<const CLI::Option *> options = command.get_options();
  // The command must have its help flag among its options: erasing the end iterator, when find
  // hits nothing, is undefined.
  options.erase(std::find(options.begin(), options.end(), command.get_help_ptr()));
  options.push_back(command.get_help_ptr());
  return options;
}

std::string CommandHelp(const CLI::App &command, const SynopsisFunction &synopsisOf) {
  std::string text = std::string("Usage: ") + kProgramName + " " + command.get_name() + " " +
                     synopsisOf(command) + "\n" + command.get_description() + "\n\n";
  text += TwoColumnText(OptionRows(OptionsHelpLast(command)), kLineWidth);
  if (!command.get_footer().empty()) {
    text += "\n" + command.get_footer() + "\n";
  }
  return text;
}

std::string Overview(const CLI::App &program, const SynopsisFunction &synopsisOf) {
  std::string text = std::string("Usage: ") + kProgramName + " COMMAND ARGUMENTS\n" +
                     program.get_description() + "\n\nCommands:\n";
  // With a filter CLI11 returns the declared subcommands; without one it would return those parsed
  // from the command line.
  for (const CLI::App *command : program.get_subcommands([](const CLI::App *) { return true; })) {
    // Pads the name to 9 characters, so "image" gets 4 spaces and its synopsis starts at column
    // 11, under which the description is indented too. A name may have at most 9 characters, as
    // the subtraction is unsigned.
    text += "  " + command->get_name() + std::string(9 - command->get_name().size(), ' ') +
            synopsisOf(*command) + "\n           " + command->get_description() + "\n";
  }
  text += "\nOptions:\n" + TwoColumnText(OptionRows(program.get_options()), kLineWidth) +
          kOverviewEnd + "Run '" + kProgramName +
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
    // The help flag would otherwise show up as "[-h, --help]" in each usage line.
    if (option == command.get_help_ptr()) {
      continue;
    }
    std::string typed = TypedForm(*option);
    if (!option->get_required()) {
      typed = "[" + typed + "]";
    }
    text += (text.empty() ? "" : " ") + typed;
  }
  return text;
}
