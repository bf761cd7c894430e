#include "cli/OutputWriting.h"

#include "cli/ErrorReport.h"
#include "files/AtomicFile.h"
#include "files/SameFile.h"

bool OutputIsNoInput(const std::string &output, const std::vector<std::string> &inputs) {
  if (output == kStandardOutput) {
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
  if (target == kStandardOutput) {
    // Whether it all arrived is checked with every other output to it, at the end.
    return write(stdout);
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
