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

    QTest::newRow("name without its line feed") << "Скорость света\n" << 0 << "Скорость света";
    QTest::newRow("CR LF dropped too") << "в вакууме\r\n" << 1 << "в вакууме";
    QTest::newRow("name markup kept") << "m_e и 10^-3\n" << 1 << "m_e и 10^-3";
    QTest::newRow("name Greek stand-in kept") << "Ђ\n" << 0 << "Ђ";
    QTest::newRow("dimension superscripts") << "м^3·кг^-1\n" << 4 << "м³·кг⁻¹";
    QTest::newRow("value exponent") << "6,62607015·10^-34\n" << 3 << "6,62607015·10⁻³⁴";
    QTest::newRow("value with its uncertainty") << "6,67430(15)·10^-11\n" << 3 << "6,67430(15)·10⁻¹¹";
    QTest::newRow("symbol Greek subscript") << "R_Џ" << 2 << "R_∞";
    QTest::newRow("symbol Greek letter") << "Ћ\n" << 2 << "ħ";
    QTest::newRow("fraction exponent stays marked") << "2^1/2" << 3 << "2^1/2";
    QTest::newRow("tab in a name") << "a\tb" << 1 << "a b";
    QTest::newRow("tab and inner line feed in a symbol cell") << "a\tb\nc^2\n" << 2 << "a b c²";
    QTest::newRow("empty cell") << "\n" << 1 << "";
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

    const QStringList force{"Сила\n", "ньютон\n", "Н\n", "м·кг·с^-2\n"};
    const QStringList frequency{"Частота\n", "герц\n", "Гц\n", "с^-1\n"};
    const QStringList planck{"Постоянная Планка\n", "\n", "h\n", "6,62607015·10^-34\n", "Дж·с\n"};

    QTest::newRow("no rows") << QList<QStringList>{} << "";
    QTest::newRow("one row, empty second name")
        << QList<QStringList>{planck} << "Постоянная Планка\t\th\t6,62607015·10⁻³⁴\tДж·с";
    QTest::newRow("two rows")
        << QList<QStringList>{force, frequency}
        << "Сила\tньютон\tН\tм·кг·с⁻²\nЧастота\tгерц\tГц\tс⁻¹";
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
