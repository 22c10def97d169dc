// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ConstantCard.h"

#include "tables/CellText.h"
#include "tables/CodataLink.h"
#include "tables/CodataTable.h"
#include "tables/CopyText.h"
#include "tables/DecimalNumber.h"
#include "tables/EnergyEquivalents.h"
#include "tables/SiunitxText.h"
#include "tables/ValueNotation.h"

#include <QRegularExpression>

namespace velmora {

namespace {

const QString kDefining = QStringLiteral("точное: определяющая константа СИ");
const QString kExpressed = QStringLiteral("точное: выражено через определяющие константы");
const QString kRecommended = QStringLiteral("рекомендованное значение CODATA 2022");
const QString kConvention = QStringLiteral("точное по соглашению");
const QString kNominal = QStringLiteral("номинальное значение IAU 2015");
const QString kComputed = QStringLiteral("вычислено: ");
const QString kMathematical = QStringLiteral("математическая константа");
const QString kExact = QStringLiteral("точное");
const QString kDiffers = QStringLiteral("отличается от CODATA 2022: ");

// NIST's names of the seven constants that define the SI.
bool DefinesTheSi(const QString &quantity)
{
    static const QStringList names = {
        QStringLiteral("hyperfine transition frequency of Cs-133"),
        QStringLiteral("speed of light in vacuum"), QStringLiteral("Planck constant"),
        QStringLiteral("elementary charge"), QStringLiteral("Boltzmann constant"),
        QStringLiteral("Avogadro constant"), QStringLiteral("luminous efficacy"),
    };
    return names.contains(quantity);
}

bool ExactByConvention(const QString &quantity)
{
    return quantity == u"standard acceleration of gravity" || quantity == u"standard atmosphere";
}

const QList<CodataLink> &Links()
{
    static const QList<CodataLink> links = ShippedCodataLinks();
    return links;
}

std::optional<CodataLink> LinkOf(const QStringList &cells)
{
    for (const CodataLink &link : Links()) {
        if (link.name == cells[0] && link.refinement == cells[1] && link.symbol == cells[2]
            && link.unit == cells[4])
            return link;
    }
    return std::nullopt;
}

// A factor of a derivation: "31557600", "pi", "{speed of light in vacuum}^2".
struct Factor
{
    QString base;
    int power = 1;
};

QList<Factor> FactorsOf(const QString &formula)
{
    static const QRegularExpression factor(
        QStringLiteral(R"((^|[*/])\s*(\{[^}]*\}|[^*/\s^]+)(?:\^(-?\d+))?\s*)"));
    QList<Factor> factors;
    for (const QRegularExpressionMatch &match : factor.globalMatch(formula)) {
        const int power = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
        factors.append({match.captured(2), match.captured(1) == u"/" ? -power : power});
    }
    return factors;
}

QString QuantityOf(const Factor &factor)
{
    return factor.base.startsWith(u'{') ? factor.base.mid(1, factor.base.size() - 2) : QString();
}

bool IsWholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// "1.3271244e20" -> "1,3271244·10^20", in the table's notation.
QString NumberInTable(const QString &text)
{
    const std::optional<DecimalNumber> number = NistNumberOf(text);
    if (!number)
        return text;
    const qsizetype e = text.indexOf(u'e');
    const int shown = e < 0 ? 0 : text.mid(e + 1).toInt();
    return MantissaText(*number, shown, u',') + PowerText(shown);
}

// The derivation with the table's symbols: "µ_0·c^2/4/ѕ", "31557600·c".
QString ReadableFormula(const QList<Factor> &factors)
{
    QString text;
    for (const Factor &factor : factors) {
        if (!text.isEmpty())
            text += factor.power < 0 ? u'/' : u'·';
        const QString quantity = QuantityOf(factor);
        QString shown;
        if (factor.base == u"pi") {
            shown = QStringLiteral("ѕ");
        } else if (quantity.isEmpty()) {
            shown = NumberInTable(factor.base);
        } else {
            shown = quantity;
            for (const CodataLink &link : Links()) {
                if (link.source == CodataLink::Source::Codata && link.reference == quantity) {
                    shown = link.symbol;
                    break;
                }
            }
        }
        text += shown;
        if (factor.power != 1 && factor.power != -1)
            text += u'^' + QString::number(factor.power < 0 ? -factor.power : factor.power);
    }
    return text;
}

struct Origin
{
    QString status;
    QString source;
    bool exact = false;
    std::optional<CodataQuantity> quantity;
};

Origin DerivedOrigin(const QString &formula)
{
    const QList<Factor> factors = FactorsOf(formula);
    bool exact = true;
    bool hasNumber = false;
    QStringList quantities;
    for (const Factor &factor : factors) {
        const QString quantity = QuantityOf(factor);
        if (!quantity.isEmpty()) {
            quantities << quantity;
            const std::optional<CodataQuantity> nist = CodataQuantityNamed(quantity);
            exact = exact && nist && nist->exact();
        } else if (IsWholeNumber(factor.base)) {
            hasNumber = true;
        } else {
            exact = false;
        }
    }
    const QString readable = ReadableFormula(factors);
    if (!exact)
        return {kComputed + readable, quantities.join(QStringLiteral("; ")), false, {}};
    return {hasNumber ? kConvention : kExpressed, readable, true, {}};
}

Origin OriginOf(const CodataLink &link)
{
    switch (link.source) {
    case CodataLink::Source::Codata: {
        const std::optional<CodataQuantity> quantity = CodataQuantityNamed(link.reference);
        if (!quantity || !quantity->exact())
            return {kRecommended, link.reference, false, quantity};
        const QString status = DefinesTheSi(link.reference)      ? kDefining
                               : ExactByConvention(link.reference) ? kConvention
                                                                   : kExpressed;
        return {status, link.reference, true, quantity};
    }
    case CodataLink::Source::Derived:
        return DerivedOrigin(link.reference);
    case CodataLink::Source::Iau:
        if (link.reference == u"IAU 2012 B2")
            return {kConvention, link.reference, true, {}};
        return {kNominal, link.reference, false, {}};
    case CodataLink::Source::Defined:
        return {kConvention, link.reference, true, {}};
    case CodataLink::Source::Math:
        return {kMathematical, QString(), false, {}};
    }
    return {};
}

// `number` with its digits below 10^exponent dropped: {"1054571817", -43}
// cut at -34 -> {"1", -34}.
DecimalNumber CutAt(DecimalNumber number, int exponent)
{
    const int drop = exponent - number.exponent;
    if (drop > 0) {
        number.digits.chop(std::min<qsizetype>(drop, number.digits.size()));
        number.exponent = exponent;
    }
    return number;
}

// Whether the entry holds NIST's value: the same number (as many digits as
// NIST gives, when NIST cuts it) and the same uncertainty.
bool HoldsNistValue(const std::optional<CellNumber> &entry, const CodataQuantity &quantity)
{
    const std::optional<DecimalNumber> value = NistNumberOf(quantity.value);
    if (!entry || !value)
        return false;
    const DecimalNumber held = quantity.truncated() ? CutAt(entry->value, value->exponent)
                                                    : entry->value;
    if (!held.equals(*value))
        return false;
    const bool entryUncertain = !entry->uncertainty.digits.isEmpty() && !entry->uncertainty.isZero();
    if (quantity.exact())
        return !entryUncertain;
    const std::optional<DecimalNumber> uncertainty = NistNumberOf(quantity.uncertainty);
    return entryUncertain && uncertainty && entry->uncertainty.equals(*uncertainty);
}

// NIST's value in the table's notation, with the entry's power of ten.
QString NistValueInTable(const CodataQuantity &quantity, const std::optional<CellNumber> &entry)
{
    std::optional<DecimalNumber> value = NistNumberOf(quantity.value);
    if (!value)
        return quantity.value;
    const qsizetype e = quantity.value.indexOf(u'e');
    const int shown = entry ? entry->shownExponent : e < 0 ? 0 : quantity.value.mid(e + 1).toInt();
    const QChar mark = entry ? entry->decimalMark : QChar(u',');
    QString concise;
    if (std::optional<DecimalNumber> u = NistNumberOf(quantity.uncertainty); u && !quantity.exact()) {
        // both in units of the same last digit
        if (u->exponent > value->exponent)
            u->digits += QString(u->exponent - value->exponent, u'0');
        else
            value->digits += QString(value->exponent - u->exponent, u'0');
        value->exponent = u->exponent = std::min(u->exponent, value->exponent);
        concise = u'(' + u->significant().digits + u')';
    }
    return MantissaText(*value, shown, mark) + (quantity.truncated() ? kEllipsis : QString())
           + concise + PowerText(shown);
}

// The value cell with "..." after its digits, before the uncertainty and power.
QString WithEllipsis(const QString &cell)
{
    const std::optional<ValueNotation> notation = ParseValue(cell);
    if (!notation || cell.contains(kEllipsis))
        return cell;
    QString text = cell;
    return text.insert(notation->mantissaEnd, kEllipsis);
}

QString Capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

ConstantCard CardOf(const QStringList &row)
{
    QStringList cells;
    for (int col = 0; col < 5; ++col)
        cells << (col < row.size() ? CellText(row[col]) : QString());
    ConstantCard card;
    card.name = cells[0];
    card.qualifier = cells[1];
    card.symbol = cells[2];
    card.value = cells[3];
    card.unit = cells[4];
    if (card.isEmpty() && card.qualifier.isEmpty() && card.unit.isEmpty())
        return card;

    const std::optional<CellNumber> number = CellNumberOf(card.value);
    bool exact = false;
    if (const std::optional<CodataLink> link = LinkOf(cells)) {
        const Origin origin = OriginOf(*link);
        card.status = origin.status;
        card.source = origin.source;
        exact = origin.exact;
        if (origin.quantity) {
            if (HoldsNistValue(number, *origin.quantity)) {
                if (origin.quantity->truncated())
                    card.value = WithEllipsis(card.value);
            } else {
                card.difference = kDiffers + NistValueInTable(*origin.quantity, number);
                exact = false;
            }
        }
    }
    if (!number)
        return card;

    if (exact) {
        card.uncertainty = kExact;
    } else if (!number->uncertainty.digits.isEmpty() && !number->uncertainty.isZero()) {
        card.uncertainty = UncertaintyText(number->uncertainty, number->decimalMark);
        if (!card.unit.isEmpty())
            card.uncertainty += u' ' + card.unit;
        card.relativeUncertainty = RelativeUncertainty(card.value);
    }
    card.equivalents = EnergyEquivalents(*number, card.unit,
                                         exact ? Precision::Exact : Precision::Measured);
    return card;
}

QStringList CardLines(const ConstantCard &card)
{
    if (card.isEmpty())
        return {};
    QString title = card.name;
    if (!card.qualifier.isEmpty())
        title += u' ' + card.qualifier;
    title += QStringLiteral("  ") + card.symbol + QStringLiteral(" = ") + card.value;
    if (!card.unit.isEmpty())
        title += u' ' + card.unit;
    QStringList lines{title};
    if (!card.uncertainty.isEmpty())
        lines << QStringLiteral("Стандартная неопределённость: ") + card.uncertainty;
    if (!card.relativeUncertainty.isEmpty())
        lines << QStringLiteral("Относительная неопределённость: ") + card.relativeUncertainty;
    if (!card.status.isEmpty())
        lines << QStringLiteral("Статус: ") + card.status;
    if (!card.source.isEmpty())
        lines << QStringLiteral("Источник: ") + card.source;
    if (!card.difference.isEmpty())
        lines << Capitalized(card.difference);
    const QString label = QStringLiteral("В других единицах: ");
    for (const ConstantCard::Equivalent &equivalent : card.equivalents) {
        lines << (&equivalent == &card.equivalents.front() ? label : QString(label.size(), u' '))
                     + equivalent.value + u' ' + equivalent.unit;
    }
    return lines;
}

QString CardValueText(const ConstantCard &card)
{
    QString text = CellAsText(card.value, 3);
    if (!card.unit.isEmpty())
        text += u' ' + CellAsText(card.unit, 4);
    return text;
}

QString CardLatex(const ConstantCard &card)
{
    return SiunitxText(card.value, card.unit);
}

QString EquivalentNumber(const ConstantCard::Equivalent &equivalent, QChar decimalSeparator)
{
    return PlainNumber(QString(equivalent.value).remove(kEllipsis), decimalSeparator);
}

} // namespace velmora
