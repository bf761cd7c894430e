#include "files/FileKind.h"

#include <array>
#include <utility>

FileKind FileKindOfHead(std::string_view head) {
  if (head.empty()) {
    return FileKind::Empty;
  }
  // The signatures: the TrueType and OpenType ones are the sfnt versions of their tables.
  static const std::array<std::pair<std::string_view, FileKind>, 12> kSignatures = {{
      {std::string_view("\x1f\x8b", 2), FileKind::Gzip},
      {std::string_view("\1fcp", 4), FileKind::Pcf},
      {std::string_view("\0\1\0\0", 4), FileKind::OpenType},
      {"true", FileKind::OpenType},
      {"OTTO", FileKind::OpenType},
      {"ttcf", FileKind::Collection},
      {"wOFF", FileKind::Woff},
      {"wOF2", FileKind::Woff2},
      {"PK\3\4", FileKind::Zip},
      {"\x89PNG", FileKind::Png},
      {"%PDF", FileKind::Pdf},
      {"STARTFONT", FileKind::Bdf},
  }};
  for (const auto &[signature, kind] : kSignatures) {
    if (head.substr(0, signature.size()) == signature) {
      return kind;
    }
  }
  return FileKind::Other;
}

std::string DescribeUnusableInput(FileKind kind, const std::string &wanted,
                                  const std::string &whenBdf, const std::string &whenOther) {
  switch (kind) {
  case FileKind::Empty:
    return "is empty, not " + wanted;
  case FileKind::Gzip:
    return "is gzip-compressed, not " + wanted;
  case FileKind::Pcf:
    return "is a PCF font, not " + wanted;
  case FileKind::OpenType:
    return "is a TrueType or OpenType font, not " + wanted;
  case FileKind::Collection:
    return "is a collection of TrueType or OpenType fonts, not " + wanted;
  case FileKind::Woff:
    return "is a WOFF web font, not " + wanted;
  case FileKind::Woff2:
    return "is a WOFF2 web font, not " + wanted;
  case FileKind::Zip:
    return "is a ZIP archive, not " + wanted + "; take the font out of it first";
  case FileKind::Png:
    return "is a PNG picture, not " + wanted;
  case FileKind::Pdf:
    return "is a PDF document, not " + wanted;
  case FileKind::Bdf:
    return whenBdf;
  case FileKind::Other:
    break;
  }
  return whenOther;
}
