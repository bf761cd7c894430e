#include "sheet/SheetGrid.h"

#include "codes/CodeKinds.h"
#include "codes/CodeText.h"

#include <algorithm>

namespace {

constexpr int32_t kFirstCell = 0x21;
constexpr int32_t kLastCell = 0x7E;

enum class RowKind { Jis, SingleByte, Packed };

struct RowKey {
  RowKind kind;
  int32_t key;
  bool operator==(const RowKey &other) const { return kind == other.kind && key == other.key; }
};

bool IsJisCell(int32_t code) {
  const int32_t cell = code & 0xFF;
  return !IsSingleByteCode(code) && code >= 0 && cell >= kFirstCell && cell <= kLastCell;
}

RowKey KeyOf(int32_t code) {
  if (IsJisCell(code)) {
    return {RowKind::Jis, JisRow(code)};
  }
  if (IsSingleByteCode(code)) {
    return {RowKind::SingleByte, code >> 4};
  }
  return {RowKind::Packed, 0};
}

// The column the code asks for, or -1 for the next free one.
int ColumnOf(int32_t code) {
  if (IsJisCell(code)) {
    return (code & 0xFF) - kFirstCell;
  }
  if (IsSingleByteCode(code)) {
    return code & 0xF;
  }
  return -1;
}

std::string RowLabel(RowKey key, int32_t code) {
  switch (key.kind) {
  case RowKind::Jis:
    return HexCode(key.key);
  case RowKind::SingleByte:
    return HexCode(code & ~0xF);
  case RowKind::Packed:
    break;
  }
  return HexCode(code);
}

} // namespace

std::string SheetGrid::ColumnLabel(int column) const {
  return HexCode(jisColumns ? column + kFirstCell : column);
}

SheetGrid ArrangeSheet(const std::vector<int32_t> &codes) {
  SheetGrid grid;
  grid.jisColumns = std::any_of(codes.begin(), codes.end(), IsJisCell);
  grid.columns = grid.jisColumns ? SheetGrid::kJisColumns : SheetGrid::kSingleByteColumns;
  RowKey rowKey{RowKind::Packed, -1};
  int lastColumn = grid.columns; // no row yet: the first glyph starts one
  for (const int32_t code : codes) {
    const RowKey key = KeyOf(code);
    const int wanted = ColumnOf(code);
    const int column = wanted < 0 ? lastColumn + 1 : wanted;
    // A glyph joins the current row when it is of the same row and lies right of the last one
    // (a repeated code starts a row of its own).
    if (!(key == rowKey) || column <= lastColumn || column >= grid.columns) {
      rowKey = key;
      grid.rowLabels.push_back(RowLabel(key, code));
      lastColumn = -1;
    }
    const int placed = wanted < 0 ? lastColumn + 1 : wanted;
    grid.places.push_back({grid.Rows() - 1, placed});
    lastColumn = placed;
  }
  return grid;
}
