#include "CopyText.h"

#include "SymbolText.h"

namespace {

QString WithoutTrailingLineEnds(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r'))
        --end;
    return text.left(end);
}

} // namespace

QString CellAsText(const QString &cell, int col)
{
    QString text = col >= 2 ? SymbolPlainText(cell) : WithoutTrailingLineEnds(cell);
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
