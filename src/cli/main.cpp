#include "cli/CommandLine.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <malloc.h>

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
  // Large buffers (a font read whole, the binary's 258048 bytes) straight from the system, so that
  // the binary starts as zero pages at no cost; a fixed threshold keeps the C library from raising
  // it once the font's buffer is freed and then zeroing the binary byte by byte.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  return CheckStandardOutput(RunCommandLine(argc, argv));
}
