#include "tables/CellText.h"

namespace velmora {

QString WithoutLineEnd(const QString &cell)
{
    qsizetype end = cell.size();
    while (end > 0 && (cell[end - 1] == u'\n' || cell[end - 1] == u'\r'))
        --end;
    return cell.left(end);
}

QStringList CellLines(const QString &cell)
{
    QStringList lines = cell.split(u'\n');
    for (QString &line : lines)
        line.replace(u'\t', u' ');
    return lines;
}

} // namespace velmora
