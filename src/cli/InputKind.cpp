/*
 * Words the reason an input is unusable, by its kind; for a BDF font or an unknown kind the
 * caller's own wording is returned.
 */
#include "cli/InputKind.h"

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
    // Leaves the switch so that the last return also serves a value outside the listed cases.
    break;
  }
  return whenOther;
}
