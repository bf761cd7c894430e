#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/Usage.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const Command *FindCommand(const std::string &name) {
  for (const Command *command : AllCommands()) {
    if (name == command->name) {
      return command;
    }
  }
  return nullptr;
}

int RunCommand(const Command &command, const std::vector<std::string> &args) {
  CommandArguments arguments;
  std::string problem;
  if (!ParseCommandArguments(args, command.options, arguments, problem)) {
    return UsageError(std::string(command.name) + ": " + problem);
  }
  const std::size_t count = arguments.operands.size();
  if (count < command.minOperands || count > command.maxOperands) {
    return UsageError(std::string(command.name) + " takes " + command.synopsis);
  }
  return command.run(arguments);
}

// Output that never reached standard output (a full disk, a closed pipe) is a failure too.
int CheckStandardOutput(int exitCode) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    ReportError("standard output", DescribeFailure("cannot write", errno));
    return exitCode == kExitSuccess ? kExitFailure : exitCode;
  }
  return exitCode;
}

int Run(int argc, char **argv) {
  if (argc < 2) {
    return UsageError("no command given");
  }
  const std::string name = argv[1];
  if (name == "--help") {
    PrintUsage(stdout);
    return kExitSuccess;
  }
  if (name == "--version") {
    std::printf("%s %s\n", kProgramName, FONTREL_VERSION);
    return kExitSuccess;
  }
  const Command *command = FindCommand(name);
  if (command == nullptr) {
    return UsageError("unknown command " + name);
  }
  return RunCommand(*command, std::vector<std::string>(argv + 2, argv + argc));
}

} // namespace

int main(int argc, char **argv) {
  // Past a file size limit, let the write fail and the temporary be removed rather than the
  // process die and leave it behind.
  std::signal(SIGXFSZ, SIG_IGN);
  return CheckStandardOutput(Run(argc, argv));
}
