// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The current entry in one line, in the table's own markup: its symbol,
// "=", the value as written with its uncertainty, the unit, and for a value
// with an uncertainty its relative standard uncertainty (RelativeUncertainty)
// after three spaces; "" for an empty row.
// Each cell's text stands between U+2068 FIRST STRONG ISOLATE and U+2069 POP
// DIRECTIONAL ISOLATE (written ⟨ and ⟩ below), so that no cell's direction,
// a right-to-left override in the symbol say, can reorder another's. A
// cell's own isolates are balanced: one it never closes is closed, a
// closing one it never opened goes.
//   EntryLine("G", "6,67430(15)·10^-11", "м^3·кг^-1·с^-2")
//     -> "⟨G⟩ = ⟨6,67430(15)·10^-11⟩ ⟨м^3·кг^-1·с^-2⟩   отн. неопр. 2,2·10^-5"
//   EntryLine("c", "299792458", "м·с^-1")  -> "⟨c⟩ = ⟨299792458⟩ ⟨м·с^-1⟩"
//   EntryLine("ѕ", "3,14159265358979323846", "")  -> "⟨ѕ⟩ = ⟨3,14159265358979323846⟩"
//   EntryLine("G\u202E", "6,674", "")  -> "⟨G\u202E⟩ = ⟨6,674⟩"
//   EntryLine("G⟩\u202E", "6,674", "⟨м")  -> "⟨G\u202E⟩ = ⟨6,674⟩ ⟨⟨м⟩⟩"
//   EntryLine("", "", "")  -> ""
QString EntryLine(const QString &symbol, const QString &value, const QString &unit);

} // namespace velmora
