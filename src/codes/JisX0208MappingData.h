#pragma once

#include <cstddef>
#include <cstdint>

// The JIS X 0208 mapping, made at build time (see generator/). Use it through JisX0208Mapping.h.
inline constexpr std::size_t kJisX0208GridSize = 94 * 94;
inline constexpr std::size_t kJisX0208Characters = 6879;

// The Unicode value of each code of the 94 x 94 grid, row by row, 0 where the grid is empty.
extern const uint16_t kUnicodeOfJisX0208[kJisX0208GridSize];
// The mapped Unicode values in ascending order, and the JIS X 0208 code of each.
extern const uint16_t kUnicodeInOrder[kJisX0208Characters];
extern const uint16_t kJisX0208OfUnicodeInOrder[kJisX0208Characters];
