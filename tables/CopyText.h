// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// A cell as the clipboard gets it: the name columns 0 and 1 as written, the
// symbol columns from 2 on as drawn (SymbolPlainText). A tab or line feed in
// the text becomes a space, so that a cell never splits the table it is
// pasted into.
//   CellAsText("Скорость света", 0) -> "Скорость света"
//   CellAsText("м^3·кг^-1", 4)      -> "м³·кг⁻¹"
//   CellAsText("R_Џ", 2)            -> "R_∞"
//   CellAsText("a\tb\nc", 1)        -> "a b c"
QString CellAsText(const QString &cell, int col);

// Rows of cells in column order: cells joined by tabs, rows by line feeds,
// as spreadsheets paste them.
//   RowsAsText({{"Сила", "ньютон", "Н", "м·кг·с^-2"},
//               {"Частота", "герц", "Гц", "с^-1"}})
//     -> "Сила\tньютон\tН\tм·кг·с⁻²\nЧастота\tгерц\tГц\tс⁻¹"
QString RowsAsText(const QList<QStringList> &rows);

} // namespace velmora
