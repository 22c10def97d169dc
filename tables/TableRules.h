// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace velmora {

// The program's two tables: the constants of the main window and the SI
// units.
enum class Table { Constants, SiUnits };

// What the program knows of a table's columns, for the windows and the
// command line alike. Both begin with a name, its qualifier and a symbol;
// the constants go on with the value and its unit.
//   RulesOf(Table::Constants) -> "velmora.txt", 5 columns, 97 grid rows, value in column 3
//   RulesOf(Table::SiUnits)   -> "si.txt", 4 columns, 19 grid rows, no value column
struct TableRules
{
    const char *fileName;
    int columns;
    // The grid's rows, its heading row included: the fewest it has, as a
    // longer table file gets a row for each of its entries (FitRows).
    int gridRows;
    int nameColumn;
    int qualifierColumn;
    int symbolColumn;
    // The column «Копировать значение» copies; -1 where there is none.
    int valueColumn;
};

inline constexpr TableRules kConstantsRules{"velmora.txt", 5, 97, 0, 1, 2, 3};
inline constexpr TableRules kSiUnitsRules{"si.txt", 4, 19, 0, 1, 2, -1};

constexpr const TableRules &RulesOf(Table table)
{
    return table == Table::Constants ? kConstantsRules : kSiUnitsRules;
}

// Whether typing `query` finds the row (its cells in column order), by the
// words of its name and qualifier or by its symbol (MatchesEntry).
bool RowMatches(Table table, const QString &query, const QStringList &row);

// The row's value as a plain number (PlainNumber) with `decimalSeparator`;
// empty where the table has no value column or the cell is no number.
//   RowValue(Table::Constants, {"Постоянная Планка", "", "h", "6,62607015·10^-34", "Дж·с"}, '.')
//     -> "6.62607015E-34"
QString RowValue(Table table, const QStringList &row, QChar decimalSeparator);

} // namespace velmora
