#include "tables/PlainNumber.h"

#include "tables/CellText.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// Space, no-break space, thin space and narrow no-break space.
bool IsDigitGroupSpace(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

QString Compact(const QString &value)
{
    QString compact;
    compact.reserve(value.size());
    for (QChar c : WithoutLineEnd(value)) {
        if (!IsDigitGroupSpace(c))
            compact.append(c);
    }
    return compact;
}

} // namespace

QString PlainNumber(const QString &value, QChar decimalSeparator)
{
    static const QRegularExpression number(QStringLiteral(
        "^([+-]?)(?:([0-9]+)(?:[.,]([0-9]+))?(?:[·×]10\\^([+-]?[0-9]+))?"
        "|10\\^([+-]?[0-9]+))$"));
    const QRegularExpressionMatch match = number.match(Compact(value));
    if (!match.hasMatch())
        return QString();

    QString plain = match.captured(1) == u"-" ? QStringLiteral("-") : QString();
    QString exponent = match.captured(4);
    if (match.hasCaptured(5)) {
        plain += u'1';
        exponent = match.captured(5);
    } else {
        plain += match.captured(2);
        if (match.hasCaptured(3))
            plain += decimalSeparator + match.captured(3);
    }
    if (!exponent.isEmpty()) {
        if (exponent.startsWith(u'+'))
            exponent.remove(0, 1);
        plain += u'E' + exponent;
    }
    return plain;
}

} // namespace velmora
