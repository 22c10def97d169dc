// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace velmora {

// A number kept as its decimal digits, exactly: digits × 10^exponent.
//   "6,67430(15)·10^-11" -> value {"667430", -16}, uncertainty {"15", -16}
//   NIST "10 973 731.568 157" -> {"10973731568157", -6}
struct DecimalNumber
{
    bool negative = false;
    // Decimal digits, leading zeros allowed; "" for none.
    QString digits;
    // The power of ten of the last digit.
    int exponent = 0;

    bool isZero() const;
    // The same number without leading or trailing zeros: {"0150", -3} -> {"15", -2}.
    DecimalNumber normalized() const;
    // Without leading zeros, its last digit kept: {"0150", -3} -> {"150", -3}.
    DecimalNumber significant() const;
    // As numbers: {"150", -2} equals {"15", -1}.
    bool equals(const DecimalNumber &other) const;
    // The power of ten of the first significant digit: {"0280", -44} -> -41.
    int leadingExponent() const;
};

// A value cell read exactly, and its uncertainty in units of the same last
// digit (no digits when none is given); none for a cell that is no number.
struct CellNumber
{
    DecimalNumber value;
    DecimalNumber uncertainty;
    // The power of ten the cell is written with, 0 for none: "·10^-11" -> -11.
    int shownExponent = 0;
    QChar decimalMark = u',';
};
std::optional<CellNumber> CellNumberOf(const QString &cell);

// A number as NIST writes it: "6.674 30 e-11", "1.054 571 817... e-34".
std::optional<DecimalNumber> NistNumberOf(const QString &text);

// The digits of a number written with the power of ten `shownExponent` and
// `mark` as decimal mark, no power written:
//   MantissaText({"667430", -16}, -11, ',') -> "6,67430"
//   MantissaText({"51099895069", -11}, 0, ',') -> "0,51099895069"
//   MantissaText({"938", 0}, 0, ',') -> "938"
QString MantissaText(const DecimalNumber &number, int shownExponent, QChar mark);

// "·10^-11", or "" for 0.
QString PowerText(int exponent);

// An uncertainty written out to at most two significant digits, rounded
// half up, a last zero kept, with its power of ten as the table writes values:
//   UncertaintyText({"28", -41}, ',') -> "2,8·10^-40"
//   UncertaintyText({"5", -3}, ',')   -> "5·10^-3"
//   UncertaintyText({"125", 0}, ',')  -> "1,3·10^2"
//   UncertaintyText({"12", -1}, ',')  -> "1,2"
//   UncertaintyText({"30", -12}, ',') -> "3,0·10^-11"
QString UncertaintyText(const DecimalNumber &uncertainty, QChar mark);

} // namespace velmora
