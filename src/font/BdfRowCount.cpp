#include "font/BdfRowCount.h"

#include "framework/TextLineReader.h"

#include <string_view>

namespace {

bool StartsWith(std::string_view line, std::string_view keyword) {
  return line.substr(0, keyword.size()) == keyword;
}

} // namespace

bool CountBitmapRows(std::FILE *stream, std::vector<int> &rowsPerGlyph) {
  constexpr int kOutsideBitmap = -1;
  TextLineReader reader(stream);
  std::string_view line;
  int rows = kOutsideBitmap;
  while (reader.ReadLineWithoutFeed(line)) {
    // The reader tests the keywords in this order, and a keyword line is never a row.
    if (StartsWith(line, "STARTCHAR") || StartsWith(line, "BBX")) {
      continue;
    }
    if (line == "BITMAP") {
      rows = 0;
    } else if (line == "ENDCHAR") {
      rowsPerGlyph.push_back(rows == kOutsideBitmap ? 0 : rows);
      rows = kOutsideBitmap;
    } else if (rows != kOutsideBitmap) {
      ++rows;
    }
  }
  return !reader.Failed();
}
