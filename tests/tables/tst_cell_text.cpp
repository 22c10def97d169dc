// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CellText.h"

#include <QTest>

using namespace velmora;

class CellTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cellText_data();
    void cellText();
    void cellLines_data();
    void cellLines();
};

// Cells as the loader stores them, and the text every reader gets.
void CellTextTest::cellText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    // The examples of CellText.h.
    QTest::newRow("value with its line feed") << "299792458\n" << "299792458";
    QTest::newRow("CR LF and a second LF") << "Н\r\n\n" << "Н";
    QTest::newRow("inner line feed kept") << "a\nb" << "a\nb";
    QTest::newRow("line feed only") << "\n" << "";

    QTest::newRow("name with its line feed") << "Скорость света\n" << "Скорость света";
    QTest::newRow("CR LF") << "в вакууме\r\n" << "в вакууме";
    QTest::newRow("two line feeds") << "Ћ\n\n" << "Ћ";
    QTest::newRow("CR alone at the end") << "Дж·с\r" << "Дж·с";
    QTest::newRow("last line of a file, no line feed") << "м^3·кг^-1·с^-2" << "м^3·кг^-1·с^-2";
    QTest::newRow("inner lines kept, last line end dropped") << "a\n\nb\r\n" << "a\n\nb";
    QTest::newRow("leading line feed kept") << "\nx" << "\nx";
    QTest::newRow("spaces before the line feed kept") << "в вакууме \n" << "в вакууме ";
    QTest::newRow("tab kept") << "a\tb\n" << "a\tb";
    QTest::newRow("empty") << "" << "";
}

void CellTextTest::cellText()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(CellText(stored), text);
}

void CellTextTest::cellLines_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("lines");

    // The example of CellText.h: the painter's lines keep the line end as
    // an empty last line.
    QTest::newRow("tab and line feed") << "ab\tc\n" << QStringList{"ab c", ""};
    QTest::newRow("no line feed") << "ab" << QStringList{"ab"};
    QTest::newRow("inner empty line") << "ab\n\ncd" << QStringList{"ab", "", "cd"};
    QTest::newRow("empty") << "" << QStringList{""};
}

void CellTextTest::cellLines()
{
    QFETCH(QString, cell);
    QFETCH(QStringList, lines);
    QCOMPARE(CellLines(cell), lines);
}

QTEST_GUILESS_MAIN(CellTextTest)
#include "tst_cell_text.moc"
