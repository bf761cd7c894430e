#include "files/InputBytes.h"

#include "files/FailureText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

// Closes a descriptor this reader opened; standard input stays open.
class InputDescriptor {
public:
  explicit InputDescriptor(const std::string &path)
      : fd_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        owned_(path != "-") {}
  InputDescriptor(const InputDescriptor &) = delete;
  InputDescriptor &operator=(const InputDescriptor &) = delete;
  ~InputDescriptor() {
    if (owned_ && fd_ >= 0) {
      ::close(fd_);
    }
  }
  int Get() const { return fd_; }

private:
  int fd_;
  bool owned_;
};

std::string MebibytesText(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

} // namespace

InputBytes ReadInputBytes(const std::string &path, std::size_t limit) {
  InputBytes input;
  const InputDescriptor fd(path);
  if (fd.Get() < 0) {
    input.error = DescribeFailure("cannot open", errno);
    return input;
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) == 0 && S_ISDIR(status.st_mode)) {
    input.error = "is a folder, not a file";
    return input;
  }
  if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= limit) {
    input.bytes.reserve(static_cast<std::size_t>(status.st_size) + kChunk);
  }
  for (;;) {
    const std::size_t size = input.bytes.size();
    input.bytes.resize(size + kChunk);
    const ssize_t got = ::read(fd.Get(), input.bytes.data() + size, kChunk);
    if (got < 0 && errno == EINTR) {
      input.bytes.resize(size);
      continue;
    }
    if (got < 0) {
      input.bytes.clear();
      input.error = DescribeFailure("cannot read", errno);
      return input;
    }
    input.bytes.resize(size + static_cast<std::size_t>(got));
    if (got == 0) {
      return input;
    }
    if (input.bytes.size() > limit) {
      input.bytes.clear();
      input.bytes.shrink_to_fit();
      input.error = "is larger than " + MebibytesText(limit) +
                    ", far more than any input Fontrel reads; is it the right file?";
      return input;
    }
  }
}

StdioFile OpenMemoryStream(std::string_view bytes) {
  // Read-only mode: fmemopen never writes through the pointer.
  return StdioFile(::fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r"));
}
