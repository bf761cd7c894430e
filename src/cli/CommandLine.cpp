/*
 * Turns argv into the run of one command. RunCommandLine declares the subcommands on a CLI11
 * program, keeps the function each definition returns in a map keyed by its subcommand, parses the
 * line, and calls the function of the subcommand that was found. Help, version and errors return
 * before that call. A misspelt command is caught before parsing and a misspelt option after a
 * parse error, and both messages may suggest the closest known name.
 */
#include "cli/CommandLine.h"

#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/HelpText.h"
#include "text/ClosestName.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr const char *kDescription =
    "Turns JIS-coded BDF fonts into data for page-addressed monochrome displays.";
constexpr const char *kHelpCommand = "help";

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Command *command : AllCommands()) {
    names.emplace_back(command->name);
  }
  // help is declared by hand and is not in AllCommands(), yet it must pass as a command name and
  // be open to suggestion.
  names.emplace_back(kHelpCommand);
  return names;
}

// "unknown WHAT 'typed'", with the one of names it most likely meant.
std::string Unknown(const std::string &what, const std::string &typed,
                    const std::vector<std::string> &names) {
  const std::string closest = ClosestName(typed, names);
  return "unknown " + what + " '" + typed + "'" +
         (closest.empty() ? "" : "; did you mean '" + closest + "'?");
}

int UnknownCommand(const std::string &name) {
  return UsageError("", Unknown("command", name, CommandNames()));
}

bool IsCommandName(const std::string &name) {
  const std::vector<std::string> names = CommandNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The first argument that has an option's form but is none of the command's options, or "":
// CLI11 would take a misspelt option's value for an operand and blame the operand.
std::string UnknownOption(const CLI::App &command, int argc, char **argv) {
  // argv[0] is the program and argv[1] the command, so its own arguments start at 2.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // After "--" the words are operands, even those that begin with a dash.
    if (arg == "--") {
      break;
    }
    // A lone "-" and words such as "-1" do not have an option's form. The name is cut at "=", so
    // "--name=KANA" is looked up as "--name".
    const bool optionForm = arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
    const std::string name = arg.substr(0, arg.find('='));
    if (optionForm && command.get_option_no_throw(name) == nullptr) {
      return name;
    }
  }
  return "";
}

int UnknownOptionError(const CLI::App &command, const std::string &option) {
  std::vector<std::string> names;
  for (const CLI::Option *known : command.get_options()) {
    // CLI11 returns long names without their dashes, which are put back so that they compare with
    // what was typed. Short names are not suggested.
    for (const std::string &name : known->get_lnames()) {
      names.push_back("--" + name);
    }
  }
  return UsageError(command.get_name(), Unknown("option", option, names));
}

std::string SynopsisOf(const CLI::App &command) {
  for (const Command *candidate : AllCommands()) {
    // A synopsis written by hand goes before the declared one. help is not in the list and so gets
    // the declared one.
    if (command.get_name() == candidate->name && candidate->synopsis != nullptr) {
      return candidate->synopsis;
    }
  }
  return DeclaredSynopsis(command);
}

int PrintHelp(const CLI::App &app) {
  std::fputs(HelpText(app, SynopsisOf).c_str(), stdout);
  return kExitSuccess;
}

// "help" alone, or "help COMMAND".
int RunHelp(const CLI::App &program, const std::string &topic) {
  if (topic.empty() || topic == kHelpCommand) {
    return PrintHelp(program);
  }
  // Tested first because get_subcommand throws on a name it does not know. A line that begins with
  // help has had every command declared, so a listed name is found.
  if (!IsCommandName(topic)) {
    return UnknownCommand(topic);
  }
  return PrintHelp(*program.get_subcommand(topic));
}

} // namespace

int RunCommandLine(int argc, char **argv) {
  CLI::App program(kDescription, kProgramName);
  // Set before the commands are added, which take it over.
  program.set_help_flag("-h,--help", "show this help");
  bool version = false;
  program.add_flag("--version", version, "show the version");
  // A line that names a command needs only that one: declaring them all would cost a conversion
  // of the binary a twentieth more instructions. Help and errors without a command see them all.
  const std::string first = argc > 1 ? argv[1] : "";
  // help is excepted because "help header" has to find header among the declared subcommands.
  const bool oneCommand = IsCommandName(first) && first != kHelpCommand;
  // The keys are subcommands owned by program, so they stay valid until this function returns.
  std::map<const CLI::App *, std::function<int()>> runs;
  for (const Command *command : AllCommands()) {
    if (oneCommand && first != command->name) {
      continue;
    }
    CLI::App *sub = program.add_subcommand(command->name, command->summary);
    sub->footer(std::string("Example:\n  ") + command->example);
    runs[sub] = command->define(*sub);
  }
  CLI::App *help = program.add_subcommand(kHelpCommand, "this help, or the help of COMMAND");
  std::string topic;
  help->add_option("COMMAND", topic, "the command to tell about");
  help->footer(std::string("Example:\n  ") + kProgramName + " help header");
  // Zero subcommands must pass the parse, or "--version" alone would fail; a line without a
  // command gets its own message further down.
  program.require_subcommand(0, 1);

  // Help that was not asked for goes to standard error with the usage status, while PrintHelp
  // writes to standard output and reports success.
  if (argc < 2) {
    std::fputs(HelpText(program, SynopsisOf).c_str(), stderr);
    return kExitUsage;
  }
  // Caught before parsing so that the message can suggest a command. An empty first argument
  // counts as an unknown command too; one that starts with a dash is left to the parser.
  if (first.empty() || (first[0] != '-' && !IsCommandName(first))) {
    return UnknownCommand(first);
  }
  try {
    program.parse(argc, argv);
  } catch (const CLI::CallForHelp &) {
    // The help flag may follow a command, in which case that command's help is shown instead of
    // the program's.
    const std::vector<CLI::App *> parsed = program.get_subcommands();
    return PrintHelp(parsed.empty() ? program : *parsed.front());
  } catch (const CLI::ParseError &error) {
    // An unknown option is looked for before CLI11's own message is used, which could blame an
    // operand instead. If the line does not begin with a command, no entry matches and CLI11's
    // text is reported.
    for (const auto &run : runs) {
      const std::string unknown =
          run.first->get_name() == first ? UnknownOption(*run.first, argc, argv) : "";
      if (!unknown.empty()) {
        return UnknownOptionError(*run.first, unknown);
      }
    }
    const std::vector<CLI::App *> parsed = program.get_subcommands();
    return UsageError(parsed.empty() ? "" : parsed.front()->get_name(), error.what());
  }
  const std::vector<CLI::App *> parsed = program.get_subcommands();
  if (version) {
    // Reached only when the command's own arguments parsed as well, as in "--version help";
    // otherwise the parse error has already been reported.
    if (!parsed.empty()) {
      return UsageError("", "--version takes no command");
    }
    std::printf("%s %s\n", kProgramName, FONTREL_VERSION);
    return kExitSuccess;
  }
  if (parsed.empty()) {
    return UsageError("", "no command given");
  }
  // help has no entry in runs, so it must be handled before at(), which would throw for it.
  if (parsed.front() == help) {
    return RunHelp(program, topic);
  }
  return runs.at(parsed.front())();
}
