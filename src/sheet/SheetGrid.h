#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which row and column of the contact sheet each glyph takes. A JIS X 0208 row is one sheet row
// of 94 cells, a glyph in the column of its cell byte (21-7e), so that the whole 12-dot font stays
// well inside what image tools open; single-byte codes go 16 a row, in the column of their last
// hexadecimal digit; any other code follows in the next free column.
struct SheetGrid {
  static constexpr int kJisColumns = 94;
  static constexpr int kSingleByteColumns = 16;

  int columns = kSingleByteColumns;
  bool jisColumns = false; // columns labelled by cell byte 21-7e, else by digit 0-f

  struct Place {
    int64_t row;
    int column;
  };
  std::vector<Place> places;          // one per glyph, rows in ascending order
  std::vector<std::string> rowLabels; // one per sheet row

  int64_t Rows() const { return static_cast<int64_t>(rowLabels.size()); }
  std::string ColumnLabel(int column) const;
};

// codes: the glyphs' codes in the order they are drawn.
SheetGrid ArrangeSheet(const std::vector<int32_t> &codes);
