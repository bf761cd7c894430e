#include "files/InputBytes.h"

#include "files/FailureText.h"

#include <algorithm>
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
  const bool known = ::fstat(fd.Get(), &status) == 0;
  if (known && S_ISDIR(status.st_mode)) {
    input.error = "is a folder, not a file";
    return input;
  }
  // A regular file's size and one byte more, to see its end in one read; a pipe's in steps.
  std::size_t capacity =
      known && S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) < limit
          ? static_cast<std::size_t>(status.st_size) + 1
          : kChunk;
  input.data.reset(new char[capacity]);
  for (;;) {
    if (input.size == capacity) {
      // Doubling, but never past the limit and a byte, so that an endless input stops there.
      capacity = std::min(2 * capacity, limit + 1);
      std::unique_ptr<char[]> grown(new char[capacity]);
      std::copy(input.data.get(), input.data.get() + input.size, grown.get());
      input.data = std::move(grown);
    }
    const ssize_t got = ::read(fd.Get(), input.data.get() + input.size, capacity - input.size);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      input.error = DescribeFailure("cannot read", errno);
      break;
    }
    if (got == 0) {
      return input;
    }
    input.size += static_cast<std::size_t>(got);
    if (input.size > limit) {
      input.error = "is larger than " + MebibytesText(limit) +
                    ", far more than any input Fontrel reads; is it the right file?";
      break;
    }
  }
  input.data.reset();
  input.size = 0;
  return input;
}
