#pragma once

#include "cli/StdioFile.h"

#include <cstdio>
#include <string>

// A file that appears at its path complete or not at all. The bytes go to a temporary file in
// the target's folder; Commit() flushes them to disk and renames the temporary over the target.
// Until then an existing target stays untouched, and a temporary that is not committed is removed.
class AtomicOutputFile {
public:
  explicit AtomicOutputFile(std::string target);
  AtomicOutputFile(const AtomicOutputFile &) = delete;
  AtomicOutputFile &operator=(const AtomicOutputFile &) = delete;
  ~AtomicOutputFile();

  // Creates the temporary. On failure Error() says why.
  bool Open();
  std::FILE *Stream() const { return stream_.Get(); }
  // Checks every buffered write, syncs, closes and renames. On failure Error() says why and the
  // temporary is gone.
  bool Commit();
  const std::string &Error() const { return error_; }

private:
  bool Fail(const char *what, int error);
  void RemoveTemporary();

  std::string target_;
  std::string temporary_;
  StdioFile stream_;
  std::string error_;
};
