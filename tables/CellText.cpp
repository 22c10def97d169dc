// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CellText.h"

namespace velmora {

QString CellText(const QString &stored)
{
    qsizetype end = stored.size();
    while (end > 0 && (stored[end - 1] == u'\n' || stored[end - 1] == u'\r'))
        --end;
    return stored.left(end);
}

QStringList CellLines(const QString &cell)
{
    QStringList lines = cell.split(u'\n');
    for (QString &line : lines)
        line.replace(u'\t', u' ');
    return lines;
}

} // namespace velmora
