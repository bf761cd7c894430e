#include "cli/ErrorReport.h"

#include <cstdio>
#include <cstring>

void ReportError(const std::string &subject, const std::string &message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgramName, subject.c_str(), message.c_str());
}

std::string DescribeFailure(const std::string &what, int error) {
  return error != 0 ? what + ": " + std::strerror(error) : what;
}
