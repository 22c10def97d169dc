// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// A value cell and its unit for LaTeX with siunitx v3: decimal point,
// "e" exponent, the uncertainty kept, "..." and digit-group spaces dropped.
//   ("6,67430(15)·10^-11", "м^3·кг^-1·с^-2")
//     -> "\qty{6.67430(15)e-11}{\metre\cubed\per\kilogram\per\second\squared}"
//   ("1,054571817...·10^-34", "Дж·с") -> "\qty{1.054571817e-34}{\joule\second}"
//   ("137,035999177(21)", "")       -> "\num{137.035999177(21)}"
//   ("5", "попугай^2")              -> "\num{5} попугай²"
// A value that is no number is given as it is.
QString SiunitxText(const QString &value, const QString &unit);

// The unit's siunitx macros, or "" when a part of it has none:
//   "Дж·Тл^-1" -> "\joule\per\tesla"   "МэВ·фм" -> "\mega\electronvolt\femto\metre"
QString SiunitxUnit(const QString &unit);

} // namespace velmora
