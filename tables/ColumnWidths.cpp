// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ColumnWidths.h"

#include <limits>

namespace velmora {

static_assert(std::numeric_limits<long double>::digits == 64,
              "column widths rely on the 80-bit extended reciprocal");

namespace {

int TruncatedShare(int width, double divisor, long double minus = 0)
{
    const long double reciprocal = 1.0L / static_cast<long double>(divisor);
    return static_cast<int>(static_cast<long double>(width) * reciprocal - minus);
}

} // namespace

std::array<int, 5> MainColumnWidths(int width)
{
    return {TruncatedShare(width, 3.85), TruncatedShare(width, 2.93), TruncatedShare(width, 8.4),
            TruncatedShare(width, 6.8), width / 7 - 25};
}

std::array<int, 4> SiColumnWidths(int width)
{
    return {TruncatedShare(width, 3.3), TruncatedShare(width, 3.2), width / 6,
            TruncatedShare(width, 4.5, 25)};
}

} // namespace velmora
