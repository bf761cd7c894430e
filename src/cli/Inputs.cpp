#include "cli/Inputs.h"

#include "cli/ErrorReport.h"

bool Inputs::Read(const std::string &path, std::size_t limit) {
  InputBytes input = ReadInputBytes(path, limit);
  if (!input.Read()) {
    ReportError(path, input.error);
    return false;
  }
  named_.push_back({path, input.Bytes()});
  bytes_.push_back(std::move(input));
  return true;
}

bool Inputs::ReadAll(const std::vector<std::string> &paths, std::size_t limit) {
  for (const std::string &path : paths) {
    if (!Read(path, limit)) {
      return false;
    }
  }
  return true;
}
