// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest>

// Texts that are no number by the reading rules, with the separator they
// are read with; every reader of number texts rejects each of them.
inline void AddRejectedNumberRows()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");

    QTest::newRow("empty") << QByteArray("") << '.';
    QTest::newRow("only blanks") << QByteArray("   ") << '.';
    QTest::newRow("letters") << QByteArray("abc") << '.';
    QTest::newRow("lone sign") << QByteArray("-") << '.';
    QTest::newRow("blank after sign") << QByteArray("- 5") << '.';
    QTest::newRow("two signs") << QByteArray("+-5") << '.';
    QTest::newRow("exponent without mantissa") << QByteArray("E5") << '.';
    QTest::newRow("sign and exponent only") << QByteArray("-e5") << '.';
    QTest::newRow("tab before") << QByteArray("\t1") << '.';
    QTest::newRow("tab after") << QByteArray("1\t") << '.';
    QTest::newRow("no-break space") << QByteArray("1\xC2\xA0") << '.';
    QTest::newRow("digit group blank") << QByteArray("1 000") << '.';
    QTest::newRow("digit group blank, blanks kept") << QByteArray(" 1 000 ") << '.';
    QTest::newRow("digit group comma") << QByteArray("1,000.5") << '.';
    QTest::newRow("dot while comma is separator") << QByteArray("36.6") << ',';
    QTest::newRow("comma while dot is separator") << QByteArray("36,6") << '.';
    QTest::newRow("two separators") << QByteArray("1.2.3") << '.';
    QTest::newRow("two exponents") << QByteArray("1e5e5") << '.';
    QTest::newRow("exponent digit left over") << QByteArray("5e5000") << '.';
    QTest::newRow("exponent over 500 with sign") << QByteArray("1e-5000") << '.';
    QTest::newRow("beyond extended") << QByteArray("1.2e4932") << '.';
    QTest::newRow("thousands of digits beyond extended")
        << QByteArray("1" + QByteArray(5000, '0')) << '.';
    QTest::newRow("hexadecimal") << QByteArray("0x10") << '.';
    QTest::newRow("infinity word") << QByteArray("inf") << '.';
    QTest::newRow("nan word") << QByteArray("nan") << '.';
    QTest::newRow("embedded NUL") << QByteArray("1\0" "2", 3) << '.';
    QTest::newRow("tab before a number") << QByteArray("\t36.6") << '.';
}

// The message of the error a rejected text raises. what() is a C string, so
// a NUL in the text ends it there.
inline QByteArray NotANumberMessage(const QByteArray &text)
{
    const QByteArray message = "'" + text + "' is not a valid floating point value";
    return QByteArray(message.constData());
}
