// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "temperature/DecimalSeparator.h"

#include <string>

namespace velmora {

// Writes 15 significant digits: the exact value is rounded to 18 digits
// (ties to even), those to 15 (half up), and trailing zeros dropped. The
// decimal exponent N of the first digit picks the form: fixed for
// -5 < N < 15, otherwise scientific with "E" and no "+".
//   WriteSingle(100)        -> "100"
//   WriteSingle(0.1f)       -> "0.100000001490116"
//   WriteSingle(0.00012f)   -> "0.000119999996968545"
//   WriteSingle(0.0001f)    -> "9.99999974737875E-5"
//   WriteSingle(1e14f)      -> "100000000376832"
//   WriteSingle(1e20f)      -> "1.00000002004088E20"
//   WriteSingle(FLT_MAX)    -> "3.40282346638529E38"
//   WriteSingle(-0.0f)      -> "0"
//   WriteSingle(0.1f, ',')  -> "0,100000001490116"
// Rounding twice is intended: 56044179147649449984 has 18 digits
// 560441791476494500, so it is written "5.60441791476495E19", not ...494E19.
// Values a conversion never yields: NaN -> "NAN", infinity -> "INF", "-INF".
std::string WriteSingle(float value, char separator = DecimalSeparator());

} // namespace velmora
