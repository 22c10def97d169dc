// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// A stored cell's text without its line end. The loader keeps the line feed
// a read ended at and the painter draws the cell as stored; all else that
// reads a cell (copying, screen readers, the entry line, the search) takes
// it from here, and the rules on cell text expect it so. Trailing line feeds
// and carriage returns go, inner ones stay:
//   CellText("299792458\n") -> "299792458"
//   CellText("Н\r\n\n")     -> "Н"
//   CellText("a\nb")        -> "a\nb"
//   CellText("\n")          -> ""
QString CellText(const QString &stored);

// A cell's text as lines to draw: split at each line feed, a tab drawn as a
// plain space (there are no tab stops):
//   CellLines("ab\tc\n") -> {"ab c", ""}
QStringList CellLines(const QString &cell);

// What ends a line cut short: three dots, not the one-character ellipsis.
inline const QString kEllipsis = QStringLiteral("...");

} // namespace velmora
