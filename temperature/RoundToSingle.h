// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Rounds to the nearest single; only a result of infinity is an overflow:
//   RoundToSingle(0.1L)          -> 0.100000001490116f
//   RoundToSingle(3.4028235e38L) -> FLT_MAX   (above it, yet nearer to it)
//   RoundToSingle(1e-46L)        -> 0         (too small is no error)
//   RoundToSingle(1e39L)           throws FloatOverflow (ConversionErrors.h)
float RoundToSingle(long double value);

} // namespace velmora
