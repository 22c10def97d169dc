#pragma once

#include <QChar>
#include <QString>

namespace velmora {

// A value cell as a number a spreadsheet or calculator takes: the decimal
// comma or point becomes `decimalSeparator`, a power of ten written
// "·10^n" (or "×10^n") becomes "En", spaces grouping the digits go, and the
// trailing line feed is ignored. A cell that is not a number gives "".
//   PlainNumber("6,62607015·10^-34", ',')  -> "6,62607015E-34"
//   PlainNumber("6,62607015·10^-34", '.')  -> "6.62607015E-34"
//   PlainNumber("299792458\n", '.')        -> "299792458"
//   PlainNumber("149 597 870 700", ',')    -> "149597870700"
//   PlainNumber("-2,00231930436092", '.')  -> "-2.00231930436092"
//   PlainNumber("10^-6", '.')              -> "1E-6"
//   PlainNumber("основная", ',')           -> ""
//   PlainNumber("1,5·10^", ',')            -> ""
QString PlainNumber(const QString &value, QChar decimalSeparator);

} // namespace velmora
