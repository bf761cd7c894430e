#pragma once

#include "files/StdioFile.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A file that appears at its path complete or not at all. The bytes go to a new file in the
// folder of the file the path reaches, unnamed while they are written where the file system has
// unnamed files (O_TMPFILE), otherwise named .fontrel-XXXXXX and removed on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT. Commit() flushes them to the disk, names the file .fontrel-XXXXXX if it has
// no name and renames it over the target. Until then an existing file stays untouched, and a
// temporary that is not committed is removed. The target is replaced, not rewritten: hard links to
// the old file keep the old content, and the folder must be writable.
//
// A path that is a symbolic link (or a chain of them) is written through: the file it points to
// gets the bytes and the link stays a link. An existing file keeps its permissions, and its owner
// and group where the system allows (root replacing a user's file); set-user-ID and set-group-ID
// are dropped when the owner or group cannot be kept. A new file gets the permissions fopen would
// give (0666 less the umask). On a file system without owners and permissions (FAT and exFAT,
// as on SD cards and USB sticks, and many FUSE and network file systems) there is nothing to
// keep: the file gets what the file system gives every file, and the write is still a rename
// over the target. Where the file system cannot rename over a file, the write fails and the old
// file stays as it was. A folder, a device, a FIFO or a read-only file is refused before
// anything is created: renaming over them would replace what is not ours to replace.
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
  // The descriptor of a new file beside the target, unnamed where the file system allows.
  int CreateTemporary();
  // Gives the file the existing file's owner, group and mode (or a new file's mode).
  static bool TakeOver(int descriptor, const struct stat *existing);
  // fchmod, where the file system has permissions.
  static bool SetMode(int descriptor, mode_t mode);
  bool NameTemporary(int descriptor);
  bool Fail(const char *what, int error);
  void RemoveTemporary();

  std::string path_;
  std::string target_;    // path_ with its symbolic links followed
  std::string temporary_; // the temporary's name while it has one
  StdioFile stream_;
  std::string error_;
};

// Replaces the whole content of the file at path with bytes through an AtomicFile. True when the
// new content is in place; otherwise *error (when given) says why and the file is as it was.
bool ReplaceFileContent(const std::string &path, std::string_view bytes,
                        std::string *error = nullptr);
