// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "temperature/DecimalSeparator.h"

#include <string_view>

namespace velmora {

// Reads the whole text as a number, correctly rounded to long double.
// Grammar: spaces, optional sign, digits, optional separator and digits
// (a digit or the separator is required), optional exponent E/e with optional
// sign and digits, spaces. Exponent digits are taken only while the exponent
// is below 500, so any left over make the text invalid:
//   ReadExtended(" -1.5e3 ") -> -1500
//   ReadExtended("5.")       -> 5
//   ReadExtended(".")        -> 0
//   ReadExtended("1e")       -> 1
//   ReadExtended("5e500")    -> 5e500   (beyond single, within long double)
//   ReadExtended("-1e-4999") -> -0      (too small is no error)
//   ReadExtended("36,6", ',') -> 36.6
// Throws InvalidNumberText (ConversionErrors.h) for "", "E5", "1 000",
// "\t1", "- 1", "36.6" with ',', "5e5000" (a digit left over) and
// "1.2e4932" (beyond long double).
long double ReadExtended(std::string_view text, char separator = DecimalSeparator());

} // namespace velmora
