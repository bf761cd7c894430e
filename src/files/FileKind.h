#pragma once

#include "messages/Wording.h"

#include <string>
#include <string_view>

// What a file is from its first bytes: which reader takes it, or what to tell a user who gave the
// wrong file.
enum class FileKind {
  Empty,
  Gzip,       // as Debian ships its fonts: /usr/share/fonts/X11/misc/*.pcf.gz
  Pcf,        // the X server's binary font format
  OpenType,   // TrueType or OpenType: .ttf, .otf
  Collection, // several TrueType or OpenType fonts in one file: .ttc, .otc
  Woff,       // the web's compressed OpenType
  Woff2,
  Zip,
  Png,
  Pdf,
  Bdf, // starts with STARTFONT
  Other,
};

// The kind of a file that begins with these bytes (all of it when it is shorter).
FileKind FileKindOfHead(std::string_view head);

// What an input that gave nothing usable is, from what it looks like: wanted is what it should
// have been ("a BDF font"); whenBdf and whenOther say it for a BDF font and for anything else.
Wording DescribeUnusableInput(FileKind kind, const std::string &wanted, Say whenBdf, Say whenOther);
