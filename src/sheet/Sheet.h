#pragma once

#include "sheet/SheetCells.h"
#include "sheet/SheetGrid.h"
#include "sheet/SheetLayout.h"

#include <cstdio>
#include <optional>
#include <string>

// A contact sheet: the cells arranged in a grid at a scale, written as a palette PNG one band of
// cells at a time.
class Sheet {
public:
  // The cells must outlive the sheet. Nothing, with the reason in problem, when the picture would
  // be too large for one PNG.
  static std::optional<Sheet> Arrange(const SheetCells &cells, int scale, std::string &problem);

  // On failure error holds the reason; the caller then discards whatever reached the stream.
  bool WritePng(std::FILE *out, std::string &error) const;

private:
  Sheet(const SheetCells &cells, SheetGrid grid, SheetLayout layout)
      : cells_(&cells), grid_(std::move(grid)), layout_(layout) {}

  const SheetCells *cells_;
  SheetGrid grid_;
  SheetLayout layout_;
};
