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

std::string DescribeUnusableInput(FileKind kind, const std::string &wanted,
                                  const std::string &whenBdf, const std::string &whenOther) {
  switch (kind) {
  case FileKind::Empty:
    return "is empty, not " + wanted;
  case FileKind::Gzip:
    return "is gzip-compressed, not " + wanted + "; unpack it first (zcat FILE > NEW)";
  case FileKind::Pcf:
    return "is a PCF font, not " + wanted + "; pcf2bdf turns it into a BDF font";
  case FileKind::Bdf:
    return whenBdf;
  case FileKind::Other:
    break;
  }
  return whenOther;
}
