#include "cli/OutputWriting.h"

#include "cli/ErrorReport.h"
#include "files/AtomicFile.h"
#include "files/SameFile.h"

#include <cerrno>

bool IsStandardOutput(const std::string &output) {
  return output == kStandardOutput || output == "/dev/stdout" || output == "/dev/fd/1" ||
         output == "/proc/self/fd/1";
}

bool OutputIsNoInput(const std::string &output, const std::vector<std::string> &inputs) {
  if (IsStandardOutput(output)) {
    return true;
  }
  for (const std::string &input : inputs) {
    if (IsSameFile(output, input)) {
      ReportError(output, "is the input " + input + "; refusing to write over it");
      return false;
    }
  }
  return true;
}

bool WriteOutputFile(const std::string &target, const std::function<bool(std::FILE *)> &write) {
  if (IsStandardOutput(target)) {
    errno = 0;
    const bool written = write(stdout);
    // A write the stream flushed on its own failed with errno set then: say why while it is known.
    if (written && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
      ReportError("standard output", DescribeFailure("cannot write", errno));
      std::clearerr(stdout); // said once; what follows is checked at the end
      return false;
    }
    return written;
  }
  AtomicFile output(target);
  if (!output.Open()) {
    ReportError(target, output.Error());
    return false;
  }
  if (!write(output.Stream())) {
    return false;
  }
  if (!output.Commit()) {
    ReportError(target, output.Error());
    return false;
  }
  return true;
}
