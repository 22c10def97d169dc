// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SiunitxText.h"

#include "tables/CellText.h"
#include "tables/CopyText.h"
#include "tables/ValueNotation.h"

namespace velmora {

namespace {

struct Spelling
{
    const char16_t *symbol;
    const char *macro;
};

constexpr Spelling kUnits[] = {
    {u"м", "\\metre"},      {u"кг", "\\kilogram"},  {u"г", "\\gram"},
    {u"с", "\\second"},     {u"А", "\\ampere"},     {u"К", "\\kelvin"},
    {u"моль", "\\mole"},    {u"кд", "\\candela"},   {u"Дж", "\\joule"},
    {u"эВ", "\\electronvolt"}, {u"Гц", "\\hertz"},  {u"Кл", "\\coulomb"},
    {u"Ом", "\\ohm"},       {u"Гн", "\\henry"},     {u"Ф", "\\farad"},
    {u"Н", "\\newton"},     {u"Вт", "\\watt"},      {u"Тл", "\\tesla"},
    {u"В", "\\volt"},       {u"лм", "\\lumen"},     {u"Па", "\\pascal"},
    {u"Вб", "\\weber"},     {u"См", "\\siemens"},   {u"лк", "\\lux"},
    {u"Ј", "\\ohm"},        {u"Ω", "\\ohm"},
};

// Longest first, so that "мк" is tried before "м".
constexpr Spelling kPrefixes[] = {
    {u"мк", "\\micro"}, {u"µ", "\\micro"}, {u"м", "\\milli"}, {u"к", "\\kilo"},
    {u"М", "\\mega"},   {u"Г", "\\giga"},  {u"Т", "\\tera"},  {u"н", "\\nano"},
    {u"п", "\\pico"},   {u"ф", "\\femto"},
};

QString UnitMacro(QStringView symbol)
{
    for (const Spelling &unit : kUnits) {
        if (symbol == QStringView(unit.symbol))
            return QString::fromLatin1(unit.macro);
    }
    return QString();
}

// "МэВ" -> "\mega\electronvolt"; "" for a symbol it does not know.
QString PrefixedUnitMacro(QStringView symbol)
{
    if (QString whole = UnitMacro(symbol); !whole.isEmpty())
        return whole;
    for (const Spelling &prefix : kPrefixes) {
        const QStringView letters(prefix.symbol);
        if (symbol.startsWith(letters) && symbol.size() > letters.size()) {
            const QString unit = UnitMacro(symbol.mid(letters.size()));
            if (!unit.isEmpty() && unit != u"\\kilogram")
                return QString::fromLatin1(prefix.macro) + unit;
        }
    }
    return QString();
}

QString PowerMacro(int power)
{
    switch (power) {
    case 1: return QString();
    case 2: return QStringLiteral("\\squared");
    case 3: return QStringLiteral("\\cubed");
    default: return QStringLiteral("\\tothe{%1}").arg(power);
    }
}

// "6,67430(15)·10^-11" -> "6.67430(15)e-11"; "" for no number.
QString SiunitxNumber(const QString &value)
{
    QString plain = value;
    plain.remove(kEllipsis);
    const std::optional<ValueNotation> number = ParseValue(plain);
    if (!number)
        return QString();
    QString text = number->negative ? QStringLiteral("-") : QString();
    if (number->power == ValueNotation::Power::BarePower) {
        text += u'1';
    } else {
        text += number->digits.left(number->digits.size() - number->fraction.size());
        if (!number->fraction.isEmpty())
            text += u'.' + number->fraction;
        if (!number->uncertainty.isEmpty())
            text += u'(' + number->uncertainty + u')';
    }
    if (!number->exponent.isEmpty())
        text += u'e' + number->exponent;
    return text;
}

} // namespace

QString SiunitxUnit(const QString &unit)
{
    QString macros;
    for (const QString &factor : unit.split(u'·')) {
        const qsizetype caret = factor.indexOf(u'^');
        bool ok = true;
        const int power = caret < 0 ? 1 : factor.mid(caret + 1).toInt(&ok);
        const QString symbol = PrefixedUnitMacro(QStringView(factor).left(caret < 0 ? factor.size() : caret));
        if (!ok || power == 0 || symbol.isEmpty())
            return QString();
        if (power < 0)
            macros += QStringLiteral("\\per");
        macros += symbol + PowerMacro(power < 0 ? -power : power);
    }
    return macros;
}

QString SiunitxText(const QString &value, const QString &unit)
{
    const QString number = SiunitxNumber(value);
    if (number.isEmpty())
        return CellAsText(unit.isEmpty() ? value : value + u' ' + unit, 3);
    if (unit.isEmpty())
        return QStringLiteral("\\num{") + number + u'}';
    const QString macros = SiunitxUnit(unit);
    if (macros.isEmpty())
        return QStringLiteral("\\num{") + number + QStringLiteral("} ") + CellAsText(unit, 4);
    return QStringLiteral("\\qty{") + number + QStringLiteral("}{") + macros + u'}';
}

} // namespace velmora
