#include "cli/ErrorReport.h"

#include <cstdio>

void ReportError(const std::string &subject, const std::string &message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgramName, subject.c_str(), message.c_str());
}
