#include "files/AtomicFile.h"

#include "files/FailureText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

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

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { RemoveTemporary(); }

bool AtomicFile::Open() {
  target_ = FollowLinks(path_);
  if (target_.empty()) {
    return Fail("cannot follow the symbolic link", errno);
  }
  mode_t permissions = NewFilePermissions();
  struct stat existing {};
  if (stat(target_.c_str(), &existing) == 0) {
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
    permissions = existing.st_mode & 07777;
  }
  // A fixed short name: one derived from the target could pass the length limit of a name.
  const std::string pattern = FolderOf(target_) + "/.fontrel-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) {
    return Fail("cannot create a temporary file beside it", errno);
  }
  temporary_ = name.data();
  // mkstemp gives 0600; the file must end as writing it in place would leave it.
  if (fchmod(descriptor, permissions) != 0) {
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

bool AtomicFile::Commit() {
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

bool AtomicFile::Fail(const char *what, int error) {
  error_ = DescribeFailure(what, error);
  RemoveTemporary();
  return false;
}

void AtomicFile::RemoveTemporary() {
  stream_.Close();
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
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
