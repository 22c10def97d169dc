// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/DecimalNumber.h"

#include "tables/CellText.h"
#include "tables/ValueNotation.h"

namespace velmora {

bool DecimalNumber::isZero() const
{
    for (QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

DecimalNumber DecimalNumber::normalized() const
{
    if (isZero())
        return {false, QStringLiteral("0"), 0};
    DecimalNumber number = *this;
    qsizetype first = 0;
    while (number.digits[first] == u'0')
        ++first;
    number.digits.remove(0, first);
    while (number.digits.endsWith(u'0')) {
        number.digits.chop(1);
        ++number.exponent;
    }
    return number;
}

DecimalNumber DecimalNumber::significant() const
{
    DecimalNumber number = *this;
    while (number.digits.size() > 1 && number.digits[0] == u'0')
        number.digits.remove(0, 1);
    return number;
}

bool DecimalNumber::equals(const DecimalNumber &other) const
{
    const DecimalNumber a = normalized();
    const DecimalNumber b = other.normalized();
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

int DecimalNumber::leadingExponent() const
{
    const DecimalNumber number = normalized();
    return number.exponent + int(number.digits.size()) - 1;
}

std::optional<CellNumber> CellNumberOf(const QString &cell)
{
    const std::optional<ValueNotation> notation = ParseValue(cell);
    if (!notation)
        return std::nullopt;
    CellNumber number;
    number.decimalMark = notation->decimalMark;
    number.shownExponent = notation->exponent.toInt();
    if (notation->power == ValueNotation::Power::BarePower) {
        number.value = {notation->negative, QStringLiteral("1"), number.shownExponent};
        return number;
    }
    const int last = number.shownExponent - int(notation->fraction.size());
    number.value = {notation->negative, notation->digits, last};
    if (!notation->uncertainty.isEmpty())
        number.uncertainty = {false, notation->uncertainty, last};
    return number;
}

std::optional<DecimalNumber> NistNumberOf(const QString &text)
{
    QString plain = text;
    plain.remove(u' ').remove(kEllipsis);
    const qsizetype e = plain.indexOf(u'e');
    bool ok = true;
    const int exponent = e < 0 ? 0 : plain.mid(e + 1).toInt(&ok);
    const QString mantissa = e < 0 ? plain : plain.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    DecimalNumber number;
    number.negative = mantissa.startsWith(u'-');
    number.digits = mantissa;
    number.digits.remove(u'.').remove(u'-');
    number.exponent = exponent - int(point < 0 ? 0 : mantissa.size() - point - 1);
    if (!ok || number.digits.isEmpty())
        return std::nullopt;
    for (QChar c : number.digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return number;
}

QString MantissaText(const DecimalNumber &number, int shownExponent, QChar mark)
{
    QString digits = number.digits;
    // places after the mark
    const int places = shownExponent - number.exponent;
    if (places <= 0)
        return digits + QString(-places, u'0');
    if (digits.size() <= places)
        digits.prepend(QString(places - digits.size() + 1, u'0'));
    digits.insert(digits.size() - places, mark);
    // leading zeros before the mark are none of the number's
    while (digits.size() > 1 && digits[0] == u'0' && digits[1] != mark)
        digits.remove(0, 1);
    return digits;
}

QString PowerText(int exponent)
{
    return exponent == 0 ? QString() : QStringLiteral("·10^") + QString::number(exponent);
}

QString UncertaintyText(const DecimalNumber &uncertainty, QChar mark)
{
    DecimalNumber u = uncertainty.significant();
    if (u.digits.size() > 2) {
        const int dropped = int(u.digits.size()) - 2;
        int kept = u.digits.left(2).toInt();
        if (u.digits[2] >= u'5')
            ++kept;
        u = DecimalNumber{false, QString::number(kept), u.exponent + dropped};
        // 99 rounded up: "1,0" has its two digits
        if (u.digits.size() > 2) {
            u.digits.chop(1);
            ++u.exponent;
        }
    }
    const int leading = u.leadingExponent();
    return MantissaText(u, leading, mark) + PowerText(leading);
}

} // namespace velmora
