#include "files/MemoryStream.h"

#include <cstdlib>
#include <memory>

bool BytesWrittenBy(const std::function<bool(std::FILE *)> &write, std::vector<uint8_t> &bytes) {
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *stream = open_memstream(&buffer, &size);
  if (stream == nullptr) {
    return false;
  }
  const bool written = write(stream) && std::ferror(stream) == 0;
  const bool closed = std::fclose(stream) == 0;
  const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
  // As bytes of the vector's own type, so that they are copied at once rather than one by one.
  const auto *begin = reinterpret_cast<const uint8_t *>(buffer);
  bytes.assign(begin, begin + size);
  return written && closed;
}
