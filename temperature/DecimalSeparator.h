// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// The one character between whole and fractional digits, used both when
// reading and when writing numbers; '.' until set. A character that would
// clash with the rest of a number, or is not plain ASCII, falls back to '.':
//   SetDecimalSeparator(',')    -> DecimalSeparator() == ','
//   SetDecimalSeparator('\0')   -> DecimalSeparator() == '.'
//   SetDecimalSeparator('7')    -> DecimalSeparator() == '.'
//   SetDecimalSeparator('e')    -> DecimalSeparator() == '.'
//   SetDecimalSeparator(' ')    -> DecimalSeparator() == '.'
//   SetDecimalSeparator('\xC2') -> DecimalSeparator() == '.'
void SetDecimalSeparator(char separator);
char DecimalSeparator();

} // namespace velmora
