/*
 * Reads inputs and keeps them in order. Take does the work and returns the reason as text, ""
 * meaning success; Read reports it, ReadAllQuietly hands it back.
 */
#include "cli/Inputs.h"

#include "cli/ErrorReport.h"

std::string Inputs::Take(const std::string &path, std::size_t limit) {
  InputBytes input = ReadInputBytes(path, limit);
  if (!input.Read()) {
    return input.error;
  }
  // Bytes() has to be asked before the move below empties input.
  named_.push_back({path, input.Bytes()});
  bytes_.push_back(std::move(input));
  return "";
}

bool Inputs::Read(const std::string &path, std::size_t limit) {
  const std::string error = Take(path, limit);
  if (!error.empty()) {
    ReportError(path, error);
  }
  return error.empty();
}

std::string Inputs::ReadAllQuietly(const std::vector<std::string> &paths, std::size_t limit,
                                   std::string &unread) {
  for (const std::string &path : paths) {
    const std::string error = Take(path, limit);
    if (!error.empty()) {
      // The inputs read before this one stay available in Named().
      unread = path;
      return error;
    }
  }
  return "";
}
