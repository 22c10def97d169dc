// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ColumnWidths.h"

#include <QtTest>

using namespace velmora;

class TestColumnWidths : public QObject
{
    Q_OBJECT

private slots:
    void mainGrid_data();
    void mainGrid();
    void siGrid();
};

void TestColumnWidths::mainGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("expected");

    const int at705[] = {183, 240, 83, 103, 75};
    for (int col = 0; col < 5; ++col)
        QTest::addRow("705 col %d", col) << 705 << col << at705[col];
    // Exact multiples of divisors whose stored reciprocal falls short.
    QTest::newRow("77 = 20 x 3.85 gives 19") << 77 << 0 << 19;
    QTest::newRow("293 = 100 x 2.93 gives 99") << 293 << 1 << 99;
    QTest::newRow("84 = 10 x 8.4 gives 9") << 84 << 2 << 9;
    QTest::newRow("68 = 10 x 6.8 gives 10") << 68 << 3 << 10;
}

void TestColumnWidths::mainGrid()
{
    QFETCH(int, width);
    QFETCH(int, col);
    QFETCH(int, expected);
    QCOMPARE(MainColumnWidths(width)[col], expected);
}

void TestColumnWidths::siGrid()
{
    QCOMPARE(SiColumnWidths(536), (std::array<int, 4>{162, 167, 89, 94}));
}

QTEST_APPLESS_MAIN(TestColumnWidths)
#include "tst_column_widths.moc"
