#include "cli/OutputWriting.h"

#include "cli/AtomicOutputFile.h"
#include "cli/ErrorReport.h"

bool WriteOutputFile(const std::string &target, const std::function<bool(std::FILE *)> &write) {
  AtomicOutputFile output(target);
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
