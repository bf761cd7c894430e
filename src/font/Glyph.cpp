/*
 * Checks the cell columns from width up to stride, a range empty when both are equal.
 */
#include "font/Glyph.h"

bool GlyphView::InkPastWidth() const {
  for (int page = 0; page < Pages(); ++page) {
    for (int column = width; column < stride; ++column) {
      if (columns[page * stride + column] != 0) {
        return true;
      }
    }
  }
  return false;
}
