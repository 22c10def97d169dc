// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// A decimal as its significant digits and the power of ten of the first, so
// "6.62607015E-34" and "662.607015e-36" are the same and "6.6743E-11" is
// not "6.67430E-11".
struct Decimal
{
    bool negative = false;
    QString digits;
    int exponent = 0;
    // Written with "...": the digits go on.
    bool truncated = false;
};

// "6.626 070 15 e-34"     -> 662607015, -34
// "1.054 571 817... e-34" -> 1054571817, -34, truncated
// "0.223 05"              -> 22305, -1
// "96 485.332 12..."      -> 9648533212, 4, truncated
Decimal ParseDecimal(QString text);

// "-22305 x10^-1 (truncated)", for messages.
QString DecimalText(const Decimal &decimal);

// A quantity of the reference table as written there: "6.674 30 e-11" and
// "0.000 15 e-11", or "(exact)" for the uncertainty of an exact value.
struct ReferenceValue
{
    QString value;
    QString uncertainty;
    // "m^3 kg^-1 s^-2"; empty for a number without unit.
    QString unit;
};

// The reference table of constants: each line a quantity name, then its
// value after two or more spaces, then the uncertainty and unit.
QHash<QString, ReferenceValue> ReadReferenceValues(const QString &path);
