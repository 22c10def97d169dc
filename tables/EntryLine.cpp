#include "tables/EntryLine.h"

#include "tables/ValueNotation.h"

#include <QStringList>

namespace velmora {

QString EntryLine(const QString &symbol, const QString &value, const QString &unit)
{
    QStringList parts;
    if (!symbol.isEmpty() && !value.isEmpty())
        parts << symbol + QStringLiteral(" = ") + value;
    else if (!symbol.isEmpty() || !value.isEmpty())
        parts << symbol + value;
    if (!unit.isEmpty())
        parts << unit;
    QString line = parts.join(u' ');
    if (const QString relative = RelativeUncertainty(value); !relative.isEmpty())
        line += QStringLiteral("   отн. погр. ") + relative;
    return line;
}

} // namespace velmora
