#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The loader keeps the line feed a read ended at; whatever shows, copies or
// reads a cell drops it (and a CR before it):
//   WithoutLineEnd("299792458\n") -> "299792458"
//   WithoutLineEnd("Н\r\n\n")     -> "Н"
//   WithoutLineEnd("a\nb")        -> "a\nb"
QString WithoutLineEnd(const QString &cell);

// A cell's text as lines to draw: split at each line feed, a tab drawn as a
// plain space (there are no tab stops):
//   CellLines("ab\tc\n") -> {"ab c", ""}
QStringList CellLines(const QString &cell);

// What ends a line cut short: three dots, not the one-character ellipsis.
inline const QString kEllipsis = QStringLiteral("...");

} // namespace velmora
