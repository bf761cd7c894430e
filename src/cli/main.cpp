#include "cli/CommandLine.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// Output that never reached standard output (a full disk, a closed pipe) is a failure too.
int CheckStandardOutput(int exitCode) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    ReportError("standard output", DescribeFailure("cannot write", errno));
    return exitCode == kExitSuccess ? kExitFailure : exitCode;
  }
  return exitCode;
}

} // namespace

int main(int argc, char **argv) {
  // Past a file size limit, let the write fail and the temporary be removed rather than the
  // process die and leave it behind.
  std::signal(SIGXFSZ, SIG_IGN);
  return CheckStandardOutput(RunCommandLine(argc, argv));
}
