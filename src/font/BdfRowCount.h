#pragma once

#include <cstdio>
#include <vector>

// The number of bitmap rows each glyph of a BDF font has in its text, one count per ENDCHAR line
// in file order (so per store record after a successful read). The font reader keeps 12 and
// ignores the rest, which this count shows. Reads from where the stream stands, with the line
// rules of the reader. Returns false when the stream fails before its end.
bool CountBitmapRows(std::FILE *stream, std::vector<int> &rowsPerGlyph);
