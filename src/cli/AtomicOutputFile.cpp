#include "cli/AtomicOutputFile.h"

#include "cli/ErrorReport.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions fopen would leave: an existing file keeps its own, a new one gets 0666 less
// the umask (mkstemp alone would give 0600).
mode_t PermissionsFor(const std::string &target) {
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

} // namespace

AtomicOutputFile::AtomicOutputFile(std::string target) : target_(std::move(target)) {}

AtomicOutputFile::~AtomicOutputFile() { RemoveTemporary(); }

bool AtomicOutputFile::Open() {
  // A rename would turn a device or a FIFO (say /dev/null, written as root) into a plain file;
  // a folder is refused by the rename itself.
  struct stat existing {};
  if (stat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISDIR(existing.st_mode)) {
    return Fail("is not a regular file; refusing to replace it", 0);
  }
  std::string pattern = FolderOf(target_) + "/.fontrel-cli-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) {
    return Fail("cannot create a temporary file beside it", errno);
  }
  temporary_ = name.data();
  if (fchmod(descriptor, PermissionsFor(target_)) != 0) {
    const int error = errno;
    close(descriptor);
    return Fail("cannot set the permissions of the temporary file", error);
  }
  std::FILE *stream = fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    close(descriptor);
    return Fail("cannot open the temporary file", error);
  }
  stream_ = StdioFile(stream);
  // From here errno is left to the writes, so a failed one can say why in Commit().
  errno = 0;
  return true;
}

bool AtomicOutputFile::Commit() {
  std::FILE *stream = stream_.Get();
  if (std::fflush(stream) != 0 || std::ferror(stream)) {
    return Fail("cannot write", errno);
  }
  if (fsync(fileno(stream)) != 0) {
    return Fail("cannot write", errno);
  }
  if (!stream_.Close()) {
    return Fail("cannot write", errno);
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return Fail("cannot replace", errno);
  }
  temporary_.clear();
  return true;
}

bool AtomicOutputFile::Fail(const char *what, int error) {
  error_ = DescribeFailure(what, error);
  RemoveTemporary();
  return false;
}

void AtomicOutputFile::RemoveTemporary() {
  stream_.Close();
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}
