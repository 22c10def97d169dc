// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "temperature/DecimalSeparator.h"

#include <string_view>

namespace velmora {

// ReadExtended, then RoundToSingle: the text is rounded twice, first to
// long double, then to single.
//   ReadSingle("36.6")          -> 36.5999984741211f
//   ReadSingle("1.0000000596046447753906251") -> 1  (extended first, then a tie)
//   ReadSingle("5e500")           throws FloatOverflow
//   ReadSingle("abc")             throws InvalidNumberText
float ReadSingle(std::string_view text, char separator = DecimalSeparator());

} // namespace velmora
