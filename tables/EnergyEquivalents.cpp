// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EnergyEquivalents.h"

#include "tables/CellText.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace velmora {

namespace {

enum class Quantity { Joule, ElectronVolt, Hertz, Kelvin, InverseMetre, Kilogram };

constexpr Quantity kQuantities[] = {Quantity::Joule,  Quantity::ElectronVolt, Quantity::Hertz,
                                    Quantity::Kelvin, Quantity::InverseMetre, Quantity::Kilogram};

// The defining constants of the SI, exact.
constexpr long double kPlanck = 6.62607015e-34L;
constexpr long double kLight = 299792458.0L;
constexpr long double kCharge = 1.602176634e-19L;
constexpr long double kBoltzmann = 1.380649e-23L;

// Joules in one unit of each: E = hν = hc·(1/λ) = kT = mc², 1 эВ = e Дж.
long double JoulesPer(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Joule: return 1.0L;
    case Quantity::ElectronVolt: return kCharge;
    case Quantity::Hertz: return kPlanck;
    case Quantity::Kelvin: return kBoltzmann;
    case Quantity::InverseMetre: return kPlanck * kLight;
    case Quantity::Kilogram: return kLight * kLight;
    }
    return 1.0L;
}

struct Unit
{
    const char16_t *name;
    Quantity quantity;
    int prefix;
};

// Prefixed units from the smallest up: the prefix is chosen among them.
constexpr Unit kUnits[] = {
    {u"Дж", Quantity::Joule, 0},
    {u"мкэВ", Quantity::ElectronVolt, -6}, {u"мэВ", Quantity::ElectronVolt, -3},
    {u"эВ", Quantity::ElectronVolt, 0},    {u"кэВ", Quantity::ElectronVolt, 3},
    {u"МэВ", Quantity::ElectronVolt, 6},   {u"ГэВ", Quantity::ElectronVolt, 9},
    {u"Гц", Quantity::Hertz, 0},           {u"кГц", Quantity::Hertz, 3},
    {u"МГц", Quantity::Hertz, 6},          {u"ГГц", Quantity::Hertz, 9},
    {u"ТГц", Quantity::Hertz, 12},
    {u"К", Quantity::Kelvin, 0},
    {u"м^-1", Quantity::InverseMetre, 0},
    {u"кг", Quantity::Kilogram, 0},
};

std::optional<Unit> UnitNamed(const QString &name)
{
    for (const Unit &unit : kUnits) {
        if (name == QStringView(unit.name))
            return unit;
    }
    return std::nullopt;
}

bool HasPrefixes(Quantity quantity)
{
    return quantity == Quantity::ElectronVolt || quantity == Quantity::Hertz;
}

long double PowerOfTen(int n)
{
    return std::pow(10.0L, static_cast<long double>(n));
}

// x / 10^n, dividing by the exact power for n > 0 and multiplying for n < 0.
long double Scaled(long double x, int n)
{
    return n >= 0 ? x / PowerOfTen(n) : x * PowerOfTen(-n);
}

// The digits of a number as a long double; beyond 19 digits the rest only
// round, and long double holds no more.
long double ToLongDouble(const DecimalNumber &number)
{
    const DecimalNumber n = number.normalized();
    const qsizetype kept = std::min<qsizetype>(n.digits.size(), 19);
    long double mantissa = 0;
    for (qsizetype i = 0; i < kept; ++i)
        mantissa = mantissa * 10 + (n.digits[i].unicode() - u'0');
    const long double x = Scaled(mantissa, -(n.exponent + int(n.digits.size() - kept)));
    return n.negative ? -x : x;
}

int Floor10(long double x)
{
    return static_cast<int>(std::floor(std::log10(x)));
}

// |x| rounded to a whole number of 10^last, as digits.
QString RoundedDigits(long double x, int last)
{
    return QString::number(static_cast<std::uint64_t>(std::llround(Scaled(std::fabs(x), last))));
}

// The number in the unit and with the power of ten chosen for it: the prefix
// putting it between 1 and 1000, or else the power of ten of its first digit.
struct Placement
{
    QString unit;
    // 10^prefix of the base unit
    int prefix = 0;
    bool powerOfTen = false;
};

Placement PlacementFor(Quantity quantity, long double joules, Quantity from)
{
    const long double base = std::fabs(joules / JoulesPer(quantity));
    if (quantity == Quantity::ElectronVolt && from == Quantity::Kilogram && base >= 1e5L
        && base < 1e10L)
        return {QStringLiteral("МэВ"), 6, false};
    if (HasPrefixes(quantity) && base > 0) {
        for (const Unit &unit : kUnits) {
            if (unit.quantity != quantity)
                continue;
            const long double number = Scaled(base, unit.prefix);
            if (number >= 1 && number < 1000)
                return {QString::fromUtf16(unit.name), unit.prefix, false};
        }
    }
    for (const Unit &unit : kUnits) {
        if (unit.quantity == quantity && unit.prefix == 0)
            return {QString::fromUtf16(unit.name), 0, true};
    }
    return {};
}

// The text of x (in the placed unit) when every digit but the last few of
// long double counts: 16 significant digits cut with "...", or all of them
// when fewer end the number.
QString ExactText(long double x, bool powerOfTen, QChar mark)
{
    if (x == 0)
        return QStringLiteral("0");
    constexpr int kRounded = 18;
    constexpr int kShown = 16;
    int first = Floor10(std::fabs(x));
    QString digits = RoundedDigits(x, first - kRounded + 1);
    if (digits.size() > kRounded)
        ++first;
    DecimalNumber number{x < 0, digits.left(kRounded), first - kRounded + 1};
    number = number.normalized();
    bool cut = false;
    if (number.digits.size() >= kShown) {
        number = {number.negative, number.digits.left(kShown), first - kShown + 1};
        cut = true;
    }
    const int shown = powerOfTen ? first : 0;
    return (number.negative ? QStringLiteral("-") : QString()) + MantissaText(number, shown, mark)
           + (cut ? kEllipsis : QString()) + PowerText(shown);
}

// x rounded to the digit 10^last, with the concise uncertainty `u` if any.
QString RoundedText(long double x, int last, const QString &u, bool powerOfTen, QChar mark)
{
    const QString digits = RoundedDigits(x, last);
    const DecimalNumber number{x < 0, digits, last};
    const int shown = powerOfTen && digits != u"0" ? number.leadingExponent() : 0;
    QString text = (x < 0 ? QStringLiteral("-") : QString()) + MantissaText(number, shown, mark);
    if (!u.isEmpty())
        text += u'(' + u + u')';
    return text + PowerText(shown);
}

// x as its uncertainty `u` supports it: u to as many significant digits as
// the entry's own (at most two), x to the same last digit.
QString MeasuredText(long double x, long double u, int uncertaintyDigits, bool powerOfTen,
                     QChar mark)
{
    int last = Floor10(u) - uncertaintyDigits + 1;
    QString concise = RoundedDigits(u, last);
    if (concise.size() > uncertaintyDigits) {
        ++last;
        concise = RoundedDigits(u, last);
    }
    return RoundedText(x, last, concise, powerOfTen, mark);
}

} // namespace

bool IsEnergyUnit(const QString &unit)
{
    return UnitNamed(unit).has_value();
}

QList<ConstantCard::Equivalent> EnergyEquivalents(const CellNumber &value, const QString &unit,
                                                  Precision precision)
{
    const std::optional<Unit> own = UnitNamed(unit);
    if (!own || value.value.digits.isEmpty())
        return {};
    const long double perUnit = JoulesPer(own->quantity) * PowerOfTen(own->prefix);
    const long double joules = ToLongDouble(value.value) * perUnit;
    const DecimalNumber u = value.uncertainty.significant();
    const bool hasUncertainty = !value.uncertainty.digits.isEmpty() && !u.isZero();
    const long double uJoules = hasUncertainty ? ToLongDouble(u) * perUnit : 0;
    const int significant = int(value.value.normalized().digits.size());

    QList<ConstantCard::Equivalent> equivalents;
    for (Quantity quantity : kQuantities) {
        if (quantity == own->quantity)
            continue;
        const Placement place = PlacementFor(quantity, joules, own->quantity);
        const long double per = JoulesPer(quantity) * PowerOfTen(place.prefix);
        const long double x = joules / per;
        QString text;
        if (x == 0)
            text = QStringLiteral("0");
        else if (hasUncertainty)
            text = MeasuredText(x, uJoules / per, std::min<int>(int(u.digits.size()), 2),
                                place.powerOfTen, value.decimalMark);
        else if (precision == Precision::Exact)
            text = ExactText(x, place.powerOfTen, value.decimalMark);
        else
            text = RoundedText(x, Floor10(std::fabs(x)) - significant + 1, {}, place.powerOfTen,
                               value.decimalMark);
        equivalents.append({place.unit, text});
    }
    return equivalents;
}

} // namespace velmora
