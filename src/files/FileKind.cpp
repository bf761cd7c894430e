#include "files/FileKind.h"

#include <cstring>

FileKind SniffFileKind(std::FILE *stream) {
  char head[9] = {};
  std::rewind(stream);
  const std::size_t got = std::fread(head, 1, sizeof head, stream);
  std::rewind(stream);
  if (got == 0) {
    return FileKind::Empty;
  }
  if (got >= 2 && head[0] == '\x1f' && head[1] == '\x8b') {
    return FileKind::Gzip;
  }
  if (got >= 4 && std::memcmp(head, "\1fcp", 4) == 0) {
    return FileKind::Pcf;
  }
  if (got >= 9 && std::memcmp(head, "STARTFONT", 9) == 0) {
    return FileKind::Bdf;
  }
  return FileKind::Other;
}
