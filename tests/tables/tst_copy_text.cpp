// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CopyText.h"

#include <QtTest>

using namespace velmora;

class CopyTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cellAsText_data();
    void cellAsText();
    void rowsAsText_data();
    void rowsAsText();
};

void CopyTextTest::cellAsText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");

    // The examples of CopyText.h.
    QTest::newRow("name as written") << "Скорость света" << 0 << "Скорость света";
    QTest::newRow("dimension superscripts") << "м^3·кг^-1" << 4 << "м³·кг⁻¹";
    QTest::newRow("symbol Greek subscript") << "R_Џ" << 2 << "R_∞";
    QTest::newRow("tab and line feed in a name") << "a\tb\nc" << 1 << "a b c";

    QTest::newRow("CR in a name") << "в\rвакууме" << 1 << "в вакууме";
    QTest::newRow("name markup kept") << "m_e и 10^-3" << 1 << "m_e и 10^-3";
    QTest::newRow("name Greek stand-in kept") << "Ђ" << 0 << "Ђ";
    QTest::newRow("value exponent") << "6,62607015·10^-34" << 3 << "6,62607015·10⁻³⁴";
    QTest::newRow("value with its uncertainty") << "6,67430(15)·10^-11" << 3 << "6,67430(15)·10⁻¹¹";
    QTest::newRow("symbol Greek letter") << "Ћ" << 2 << "ħ";
    QTest::newRow("fraction exponent stays marked") << "2^1/2" << 3 << "2^1/2";
    QTest::newRow("tab in a name") << "a\tb" << 1 << "a b";
    QTest::newRow("tab and inner line feed in a symbol cell") << "a\tb\nc^2" << 2 << "a b c²";
    QTest::newRow("empty cell") << "" << 1 << "";
}

void CopyTextTest::cellAsText()
{
    QFETCH(QString, cell);
    QFETCH(int, col);
    QFETCH(QString, text);

    QCOMPARE(CellAsText(cell, col), text);
}

void CopyTextTest::rowsAsText_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("text");

    const QStringList force{"Сила", "ньютон", "Н", "м·кг·с^-2"};
    const QStringList frequency{"Частота", "герц", "Гц", "с^-1"};
    const QStringList planck{"Постоянная Планка", "", "h", "6,62607015·10^-34", "Дж·с"};

    QTest::newRow("no rows") << QList<QStringList>{} << "";
    // The example of CopyText.h.
    QTest::newRow("two rows")
        << QList<QStringList>{force, frequency}
        << "Сила\tньютон\tН\tм·кг·с⁻²\nЧастота\tгерц\tГц\tс⁻¹";
    QTest::newRow("one row, empty second name")
        << QList<QStringList>{planck} << "Постоянная Планка\t\th\t6,62607015·10⁻³⁴\tДж·с";
    QTest::newRow("line feed inside a cell: no extra row")
        << QList<QStringList>{{"a\nb", "c"}} << "a b\tc";
    QTest::newRow("row of empty cells keeps its tabs")
        << QList<QStringList>{{"", "", "", ""}, frequency} << "\t\t\t\nЧастота\tгерц\tГц\tс⁻¹";
}

void CopyTextTest::rowsAsText()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, text);

    QCOMPARE(RowsAsText(rows), text);
}

QTEST_MAIN(CopyTextTest)
#include "tst_copy_text.moc"
