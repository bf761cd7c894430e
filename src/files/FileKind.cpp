/*
 * Tells a file's kind from its first bytes and words the message for an input of that kind that
 * could not be used. Kinds other than Bdf and Other have a fixed message that takes wanted; those
 * two use the caller's choice.
 */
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
    // substr stops at the end of a short head, so a head of just "PK" compares unequal to the
    // four-byte Zip signature and ends as Other. No signature begins another, so the table's order
    // does not affect the result.
    if (head.substr(0, signature.size()) == signature) {
      return kind;
    }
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
  case FileKind::OpenType:
    return Word(Say::InputOpenType, {wanted});
  case FileKind::Collection:
    return Word(Say::InputCollection, {wanted});
  case FileKind::Woff:
    return Word(Say::InputWoff, {wanted});
  case FileKind::Woff2:
    return Word(Say::InputWoff2, {wanted});
  case FileKind::Zip:
    return Word(Say::InputZip, {wanted});
  case FileKind::Png:
    return Word(Say::InputPng, {wanted});
  case FileKind::Pdf:
    return Word(Say::InputPdf, {wanted});
  case FileKind::Bdf:
    return Word(whenBdf);
  // Leaves the switch for the return below it. Without a default label, a compiler can warn about
  // a new kind that has no case here.
  case FileKind::Other:
    break;
  }
  return Word(whenOther);
}
