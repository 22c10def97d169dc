// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EntryLine.h"
#include "tests/support/tables/TableFixtures.h"

#include <QTest>

using namespace velmora;

class EntryLineTest : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
};

void EntryLineTest::line_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("line");

    // The examples of EntryLine.h; ⟨ and ⟩ stand for the isolates.
    QTest::newRow("G, measured") << "G" << "6,67430(15)·10^-11" << "м^3·кг^-1·с^-2"
                                 << "⟨G⟩ = ⟨6,67430(15)·10^-11⟩ ⟨м^3·кг^-1·с^-2⟩   отн. неопр. 2,2·10^-5";
    QTest::newRow("c, exact") << "c" << "299792458" << "м·с^-1" << "⟨c⟩ = ⟨299792458⟩ ⟨м·с^-1⟩";
    QTest::newRow("pi, dimensionless") << "ѕ" << "3,14159265358979323846" << ""
                                       << "⟨ѕ⟩ = ⟨3,14159265358979323846⟩";
    QTest::newRow("right-to-left override in the symbol")
        << "G\u202E" << "6,674" << "" << "⟨G\u202E⟩ = ⟨6,674⟩";
    QTest::newRow("a cell's own isolates balanced")
        << Isolates("G⟩\u202E") << "6,674" << Isolates("⟨м") << "⟨G\u202E⟩ = ⟨6,674⟩ ⟨⟨м⟩⟩";
    QTest::newRow("empty row") << "" << "" << "" << "";

    // 11 / 72973525643 = 1,507...·10^-10
    QTest::newRow("alpha, measured, dimensionless")
        << "љ" << "7,2973525643(11)·10^-3" << ""
        << "⟨љ⟩ = ⟨7,2973525643(11)·10^-3⟩   отн. неопр. 1,5·10^-10";
    QTest::newRow("no symbol") << "" << "42" << "м" << "⟨42⟩ ⟨м⟩";
    QTest::newRow("no value") << "G" << "" << "м" << "⟨G⟩ ⟨м⟩";
    QTest::newRow("a word for a value") << "Н" << "основная" << "" << "⟨Н⟩ = ⟨основная⟩";
    QTest::newRow("an override in each cell, an isolate closed twice")
        << "\u202Ex" << "\u202D1,5(3)" << Isolates("\u2067м⟩⟩")
        << "⟨\u202Ex⟩ = ⟨\u202D1,5(3)⟩ ⟨\u2067м⟩⟩";
}

void EntryLineTest::line()
{
    QFETCH(QString, symbol);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, line);
    QCOMPARE(EntryLine(symbol, value, unit), Isolates(line));
}

QTEST_GUILESS_MAIN(EntryLineTest)
#include "tst_entry_line.moc"
