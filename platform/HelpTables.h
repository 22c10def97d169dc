// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Tables take Qt time to lay out that grows exponentially with their
// nesting, and with their rows times their columns; a help page keeps both
// small.
inline constexpr int kMaxHelpTableDepth = 3;
inline constexpr qint64 kMaxHelpTableCells = 2000;

// How deep the tables of a page nest and how many cells they hold in all.
struct HelpTables
{
    int depth = 0;
    qint64 cells = 0;
};

// The tables as Qt reads `html`, each counted as rows times columns, so a
// cell spanning columns counts each of them, and a row counts even when
// empty; nothing the page names is loaded:
//   "<table><tr><td>1<td>2</table>"                    -> depth 1, cells 2
//   "<table><tr><td><table><tr><td>x</table></table>"  -> depth 2, cells 2
//   "<table><tr><td colspan=3>x<tr><tr></table>"       -> depth 1, cells 9
//   "<t&#97;ble><tr><td>x"                              -> depth 1, cells 1
//   "<!-- <table><tr><td>x -->"                         -> depth 0, cells 0
HelpTables MeasureHelpTables(const QString &html);

// Whether a page's tables nest at most kMaxHelpTableDepth deep and hold at
// most kMaxHelpTableCells cells. A glance at the tags as written refuses
// the plainly too deep or too large first, as Qt takes time to read a page
// that grows with the square of its nesting; what Qt reads decides the rest.
bool HelpTablesFit(const QString &html);

} // namespace velmora
