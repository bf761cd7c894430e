/*
 * Writes diagnostics to standard error only, so standard output stays free for a command's
 * results. Each function builds complete lines and leaves the exit to its caller.
 */
#include "cli/ErrorReport.h"

#include "cli/ExitCode.h"
#include "convert/SafeText.h"

#include <cstdio>

void ReportError(const std::string &subject, const std::string &message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgramName, SafeText(subject).c_str(),
               SafeText(message).c_str());
}

int UsageError(const std::string &command, const std::string &problem) {
  // Both pieces are empty without a command. With "header" the problem starts "header: " and the
  // hint reads "header --help"; without one the hint names the program and --help alone.
  const std::string prefix = command.empty() ? "" : command + ": ";
  const std::string helpFor = command.empty() ? "" : command + " ";
  std::fprintf(stderr, "%s: %s%s\ntry '%s %s--help'\n", kProgramName, prefix.c_str(),
               SafeText(problem).c_str(), kProgramName, helpFor.c_str());
  return kExitUsage;
}

void PrintMessages(const Messages &messages) {
  for (const Message &message : messages) {
    std::fprintf(stderr, "%s\n", MessageLine(message).c_str());
  }
}
