// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/ConstantCard.h"
#include "tables/DecimalNumber.h"

#include <QList>
#include <QString>

namespace velmora {

// Whether `unit` is one of the energy units whose values are tied by the
// exact h, c, e and k: Дж; эВ with мк, м, к, М, Г; Гц with к, М, Г, Т; К;
// м^-1; кг.
bool IsEnergyUnit(const QString &unit);

// How far a value's digits can be trusted.
enum class Precision {
    // exact: its equivalents show 16 digits, "..." when cut
    Exact,
    // its uncertainty, or else its own digits, bound the digits shown
    Measured,
};

// A value in one of the energy units in each of the other five, computed
// from the exact h, c, e and k in long double; a measured value keeps its
// relative uncertainty. The prefix puts the number between 1 and 1000, but
// a mass's energy is in МэВ from 0,1 to 10000 МэВ, as particle masses are
// given:
//   9,1093837139(28)·10^-31 кг -> 0,51099895069(16) МэВ; 8,1871057880(26)·10^-14 Дж;
//                                 1,2355899930(39)·10^20 Гц; 5,9298915(…)·10^9 К; …
//   1,602176634·10^-19 Дж (exact) -> 1 эВ; 241,7989242084918... ТГц; 1,160451812155008...·10^4 К; …
// Empty for any other unit or a value that is no number.
QList<ConstantCard::Equivalent> EnergyEquivalents(const CellNumber &value, const QString &unit,
                                                  Precision precision);

} // namespace velmora
