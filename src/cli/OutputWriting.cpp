#include "cli/OutputWriting.h"

#include "cli/ErrorReport.h"
#include "files/AtomicFile.h"

bool WriteOutputFile(const std::string &target, const std::function<bool(std::FILE *)> &write) {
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
