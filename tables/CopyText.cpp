// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CopyText.h"

#include "tables/SymbolText.h"

namespace velmora {

QString CellAsText(const QString &cell, int col)
{
    QString text = col >= 2 ? SymbolPlainText(cell) : cell;
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

QString RowsAsText(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (qsizetype col = 0; col < row.size(); ++col)
            cells << CellAsText(row[col], static_cast<int>(col));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

} // namespace velmora
