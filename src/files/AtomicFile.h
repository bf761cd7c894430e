#pragma once

#include "files/StdioFile.h"

#include <cstdio>
#include <string>
#include <string_view>

// A file that appears at its path complete or not at all. The bytes go to a temporary file in
// the folder of the file the path reaches; Commit() flushes them to the disk and renames the
// temporary over that file. Until then an existing file stays untouched, and a temporary that is
// not committed is removed.
//
// A path that is a symbolic link (or a chain of them) is written through: the file it points to
// gets the bytes and the link stays a link. An existing file keeps its permissions; a new one
// gets those fopen would give (0666 less the umask). A folder, a device, a FIFO or a read-only
// file is refused before anything is created: renaming over them would replace what is not ours
// to replace.
class AtomicFile {
public:
  explicit AtomicFile(std::string path);
  AtomicFile(const AtomicFile &) = delete;
  AtomicFile &operator=(const AtomicFile &) = delete;
  ~AtomicFile();

  // Creates the temporary, opened for binary writing. On failure Error() says why.
  bool Open();
  std::FILE *Stream() const { return stream_.Get(); }
  // Checks every buffered write, syncs, closes and renames. On failure Error() says why and the
  // temporary is gone.
  bool Commit();
  // "cannot write: No space left on device" and the like, without the path.
  const std::string &Error() const { return error_; }

private:
  bool Fail(const char *what, int error);
  void RemoveTemporary();

  std::string path_;
  std::string target_; // path_ with its symbolic links followed
  std::string temporary_;
  StdioFile stream_;
  std::string error_;
};

// Replaces the whole content of the file at path with bytes through an AtomicFile. True when the
// new content is in place; otherwise *error (when given) says why and the file is as it was.
bool ReplaceFileContent(const std::string &path, std::string_view bytes,
                        std::string *error = nullptr);
