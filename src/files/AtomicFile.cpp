#include "files/AtomicFile.h"

#include "files/FailureText.h"
#include "files/SignalCleanup.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// As many names as mkstemp tries before it gives up.
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing to path reaches: path itself, or the end of its chain of symbolic links,
// which need not exist yet (fopen would create it there too). Empty with errno set on a loop or
// an unreadable link.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return path;
    }
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), link.data(), link.size() - 1);
    if (length < 0) {
      return {};
    }
    const std::string pointee(link.data(), static_cast<std::size_t>(length));
    path = pointee.front() == '/' ? pointee : FolderOf(path) + "/" + pointee;
  }
  errno = ELOOP;
  return {};
}

mode_t NewFilePermissions() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool IsReadOnly(const std::string &path, const struct stat &status) {
  // The mode bits count even for root, who passes every access() test.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

// The file's bytes have no name while they are written: an interrupted write, even by kill -9,
// leaves nothing in the folder. The file system may not have unnamed files; then the temporary is
// named and removed on the signals a user sends.
int OpenUnnamed(const std::string &folder) {
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file at descriptor the name: through /proc, as any user may, or where /proc
// is not mounted by AT_EMPTY_PATH, which asks for a privilege.
bool LinkName(int descriptor, const std::string &name) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
         (errno == ENOENT && linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0);
}

// A fixed short name: one derived from the target could pass the length limit of a name.
std::string TemporaryPattern(const std::string &folder) { return folder + "/.fontrel-XXXXXX"; }

// mkstemp's way of picking a free name, for a file that exists already.
std::string FreeName(const std::string &pattern) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string name = pattern;
  for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
    name[i] = letters[random() % (sizeof letters - 1)];
  }
  return name;
}

// The mode the replacement gets: the old file's, except set-user-ID and set-group-ID when the new
// file's owner or group differs from the old one's (a user replacing another's file).
mode_t KeptMode(const struct stat &old, const struct stat &now) {
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) {
    mode &= ~static_cast<mode_t>(S_ISUID);
  }
  if (now.st_gid != old.st_gid) {
    mode &= ~static_cast<mode_t>(S_ISGID);
  }
  return mode;
}

// Whether a failed fchmod or fchown on our own temporary says the file system keeps no owners or
// permissions (FAT and exFAT on SD cards and USB sticks, many FUSE and network file systems):
// there is nothing to keep, and the file is written as the file system makes it.
bool HasNoPermissions(int error) {
  return error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { RemoveTemporary(); }

bool AtomicFile::Open() {
  target_ = FollowLinks(path_);
  if (target_.empty()) {
    return Fail("cannot follow the symbolic link", errno);
  }
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) {
      return Fail("cannot replace", EISDIR);
    }
    if (!S_ISREG(existing.st_mode)) {
      // Say /dev/null, written as root: a rename would turn it into a plain file.
      return Fail("is not a regular file; refusing to replace it", 0);
    }
    if (IsReadOnly(target_, existing)) {
      return Fail("cannot replace", EACCES);
    }
  }
  const int descriptor = CreateTemporary();
  if (descriptor < 0) {
    return Fail("cannot create a temporary file beside it", errno);
  }
  if (!TakeOver(descriptor, exists ? &existing : nullptr)) {
    const int error = errno;
    close(descriptor);
    return Fail("cannot set the owner and permissions of the temporary file", error);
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

int AtomicFile::CreateTemporary() {
  const std::string folder = FolderOf(target_);
  const int unnamed = OpenUnnamed(folder);
  if (unnamed >= 0) {
    return unnamed;
  }
  std::string name = TemporaryPattern(folder);
  const SignalsHeld held;
  const int descriptor = mkstemp(name.data());
  if (descriptor >= 0) {
    temporary_ = name;
    RemoveOnSignal(temporary_.c_str());
  }
  return descriptor;
}

bool AtomicFile::TakeOver(int descriptor, const struct stat *existing) {
  if (existing == nullptr) {
    return SetMode(descriptor, NewFilePermissions());
  }
  struct stat now {};
  if (fstat(descriptor, &now) != 0) {
    return false;
  }
  // Root replacing a user's file gives the new one the user's owner and group. Others may not
  // give a file away: theirs stays their own, and KeptMode drops what it must.
  const bool otherOwner = now.st_uid != existing->st_uid || now.st_gid != existing->st_gid;
  if (otherOwner && fchown(descriptor, existing->st_uid, existing->st_gid) == 0 &&
      fstat(descriptor, &now) != 0) {
    return false;
  }
  return SetMode(descriptor, KeptMode(*existing, now));
}

bool AtomicFile::SetMode(int descriptor, mode_t mode) {
  return fchmod(descriptor, mode) == 0 || HasNoPermissions(errno);
}

bool AtomicFile::Commit() {
  std::FILE *stream = stream_.Get();
  if (std::fflush(stream) != 0 || std::ferror(stream)) {
    return Fail("cannot write", errno);
  }
  if (fsync(fileno(stream)) != 0) {
    return Fail("cannot write", errno);
  }
  if (temporary_.empty() && !NameTemporary(fileno(stream))) {
    return Fail("cannot name the temporary file beside it", errno);
  }
  if (!stream_.Close()) {
    return Fail("cannot write", errno);
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return Fail("cannot replace", errno);
  }
  ForgetOnSignal();
  temporary_.clear();
  return true;
}

// An unnamed file gets a free temporary name beside the target, which rename then moves over it:
// a link cannot replace an existing file.
bool AtomicFile::NameTemporary(int descriptor) {
  const std::string pattern = TemporaryPattern(FolderOf(target_));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = FreeName(pattern);
    const SignalsHeld held;
    if (LinkName(descriptor, name)) {
      temporary_ = name;
      RemoveOnSignal(temporary_.c_str());
      return true;
    }
    if (errno != EEXIST) {
      return false;
    }
  }
  return false;
}

bool AtomicFile::Fail(const char *what, int error) {
  error_ = DescribeFailure(what, error);
  RemoveTemporary();
  return false;
}

void AtomicFile::RemoveTemporary() {
  stream_.Close();
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    ForgetOnSignal();
    temporary_.clear();
  }
}

bool ReplaceFileContent(const std::string &path, std::string_view bytes, std::string *error) {
  AtomicFile file(path);
  bool replaced = false;
  if (file.Open()) {
    // A short write sets the stream's error, which Commit reports.
    std::fwrite(bytes.data(), 1, bytes.size(), file.Stream());
    replaced = file.Commit();
  }
  if (!replaced && error != nullptr) {
    *error = file.Error();
  }
  return replaced;
}
