#pragma once

#include <cstdio>

// What a file looks like from its first bytes, to tell a user who gave the wrong file what it is.
enum class FileKind {
  Empty,
  Gzip, // as Debian ships its fonts: /usr/share/fonts/X11/misc/*.pcf.gz
  Pcf,  // the X server's binary font format, which pcf2bdf turns into BDF
  Bdf,  // starts with STARTFONT
  Other,
};

// Reads the first bytes of the stream from its start; the stream is left at its start again.
FileKind SniffFileKind(std::FILE *stream);
