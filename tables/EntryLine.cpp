// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EntryLine.h"

#include "tables/ValueNotation.h"

#include <QStringList>

namespace velmora {

namespace {

// A cell as the line shows it: without the loader's line feed, between
// isolates of its own; "" stays "". The cell's own isolates are balanced
// first: a closing one without its opening one would end the cell's
// isolate early, and let an override after it reach the next cell.
QString Isolated(const QString &cell)
{
    if (cell.isEmpty())
        return cell;
    QString isolated(u'\u2068');
    int open = 0;
    for (const QChar c : cell) {
        if (c == u'\u2066' || c == u'\u2067' || c == u'\u2068') {
            ++open;
        } else if (c == u'\u2069') {
            if (open == 0)
                continue;
            --open;
        }
        isolated += c;
    }
    return isolated + QString(open + 1, u'\u2069');
}

} // namespace

QString EntryLine(const QString &symbol, const QString &value, const QString &unit)
{
    const QString shownSymbol = Isolated(symbol);
    const QString shownValue = Isolated(value);
    QStringList parts;
    if (!shownSymbol.isEmpty() && !shownValue.isEmpty())
        parts << shownSymbol + QStringLiteral(" = ") + shownValue;
    else if (!shownSymbol.isEmpty() || !shownValue.isEmpty())
        parts << shownSymbol + shownValue;
    if (const QString shownUnit = Isolated(unit); !shownUnit.isEmpty())
        parts << shownUnit;
    QString line = parts.join(u' ');
    if (const QString relative = RelativeUncertainty(value); !relative.isEmpty())
        line += QStringLiteral("   отн. неопр. ") + relative;
    return line;
}

} // namespace velmora
