// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace velmora {

// Column widths of the two grids from the grid's width W. The reciprocals of
// the divisors are taken of the divisor as a double and held in 80-bit
// extended precision, so where W is an exact multiple of a divisor whose
// stored reciprocal falls short (3.85, 2.93, 8.4) the width is one less:
//   MainColumnWidths(705) -> {183, 240, 83, 103, 75}
//   MainColumnWidths(77)[0] -> 19 (not 20)
//   SiColumnWidths(536)   -> {162, 167, 89, 94}
std::array<int, 5> MainColumnWidths(int width);
std::array<int, 4> SiColumnWidths(int width);

} // namespace velmora
