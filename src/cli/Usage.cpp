/*
 * Prints the usage text from the list of commands, alone or after an error line.
 */
#include "cli/Usage.h"

#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"

#include <cstring>

void PrintUsage(std::FILE *stream) {
  std::fprintf(stream, "Usage: %s COMMAND ARGUMENTS\n\n", kProgramName);
  for (const Command *command : AllCommands()) {
    // A longer name or synopsis is not cut but shifts the rest of its line.
    std::fprintf(stream, "  %-8s%-30s%s\n", command->name, command->synopsis, command->summary);
  }
  std::fprintf(stream, "  --help | --version\n");
}

int UsageError(const std::string &problem) {
  std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}
