#include "tables/EntryLine.h"

#include "tables/CellText.h"
#include "tables/ValueNotation.h"

#include <QStringList>

namespace velmora {

QString EntryLine(const QString &symbol, const QString &value, const QString &unit)
{
    const QString shownSymbol = WithoutLineEnd(symbol);
    const QString shownValue = WithoutLineEnd(value);
    QStringList parts;
    if (!shownSymbol.isEmpty() && !shownValue.isEmpty())
        parts << shownSymbol + QStringLiteral(" = ") + shownValue;
    else if (!shownSymbol.isEmpty() || !shownValue.isEmpty())
        parts << shownSymbol + shownValue;
    if (const QString shownUnit = WithoutLineEnd(unit); !shownUnit.isEmpty())
        parts << shownUnit;
    QString line = parts.join(u' ');
    if (const QString relative = RelativeUncertainty(shownValue); !relative.isEmpty())
        line += QStringLiteral("   отн. погр. ") + relative;
    return line;
}

} // namespace velmora
