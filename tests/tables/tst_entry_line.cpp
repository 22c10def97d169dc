#include "tables/EntryLine.h"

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

    // The examples of EntryLine.h.
    QTest::newRow("G, measured") << "G" << "6,67430(15)·10^-11" << "м^3·кг^-1·с^-2"
                                 << "G = 6,67430(15)·10^-11 м^3·кг^-1·с^-2   отн. погр. 2,2·10^-5";
    QTest::newRow("c, exact") << "c" << "299792458" << "м·с^-1" << "c = 299792458 м·с^-1";
    QTest::newRow("pi, dimensionless") << "ѕ" << "3,14159265358979323846" << ""
                                       << "ѕ = 3,14159265358979323846";
    QTest::newRow("empty row") << "" << "" << "" << "";

    // 11 / 72973525643 = 1,507...·10^-10
    QTest::newRow("alpha, measured, dimensionless")
        << "љ" << "7,2973525643(11)·10^-3" << ""
        << "љ = 7,2973525643(11)·10^-3   отн. погр. 1,5·10^-10";
    QTest::newRow("no symbol") << "" << "42" << "м" << "42 м";
    QTest::newRow("no value") << "G" << "" << "м" << "G м";
    QTest::newRow("a word for a value") << "Н" << "основная" << "" << "Н = основная";
}

void EntryLineTest::line()
{
    QFETCH(QString, symbol);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, line);
    QCOMPARE(EntryLine(symbol, value, unit), line);
}

QTEST_GUILESS_MAIN(EntryLineTest)
#include "tst_entry_line.moc"
