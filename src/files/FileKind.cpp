#include "files/FileKind.h"

FileKind FileKindOfHead(std::string_view head) {
  if (head.empty()) {
    return FileKind::Empty;
  }
  if (head.substr(0, 2) == "\x1f\x8b") {
    return FileKind::Gzip;
  }
  if (head.substr(0, 4) == std::string_view("\1fcp", 4)) {
    return FileKind::Pcf;
  }
  if (head.substr(0, 9) == "STARTFONT") {
    return FileKind::Bdf;
  }
  return FileKind::Other;
}

Wording DescribeUnusableInput(FileKind kind, const std::string &wanted, Say whenBdf,
                              Say whenOther) {
  switch (kind) {
  case FileKind::Empty:
    return Word(Say::InputEmpty, {wanted});
  case FileKind::Gzip:
    return Word(Say::InputGzip, {wanted});
  case FileKind::Pcf:
    return Word(Say::InputPcf, {wanted});
  case FileKind::Bdf:
    return Word(whenBdf);
  case FileKind::Other:
    break;
  }
  return Word(whenOther);
}
