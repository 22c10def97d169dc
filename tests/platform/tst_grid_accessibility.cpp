// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringGrid.h"

#include <QAccessible>
#include <QtTest>

using namespace velmora;

namespace {

QAccessibleTableInterface *TableOf(StringGrid &grid)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid);
    return view ? view->tableInterface() : nullptr;
}

} // namespace

// What a screen reader is told about the grid's cells and headings.
class GridAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsReadAsCopied_data();
    void cellsReadAsCopied();
    void headingsReadAsTheyAre();
};

void GridAccessibilityTest::cellsReadAsCopied_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("read");

    QTest::newRow("name without its line feed") << 0 << "Скорость света\n" << "Скорость света";
    QTest::newRow("clarification as written") << 1 << "(приведённая)\n" << "(приведённая)";
    QTest::newRow("Ћ is ħ") << 2 << "Ћ\n" << "ħ";
    QTest::newRow("µ is μ, subscript kept") << 2 << "µ_0\n" << "μ_0";
    QTest::newRow("Џ is ∞") << 2 << "R_Џ\n" << "R_∞";
    QTest::newRow("power of ten raised") << 3 << "6,62607015·10^-34\n" << "6,62607015·10⁻³⁴";
    QTest::newRow("value with its uncertainty") << 3 << "6,67430(15)·10^-11\n"
                                                << "6,67430(15)·10⁻¹¹";
    QTest::newRow("unit powers raised") << 4 << "м^3·кг^-1·с^-2\n" << "м³·кг⁻¹·с⁻²";
    QTest::newRow("tab inside a name") << 0 << "a\tb\n" << "a b";
    QTest::newRow("CR LF and a second line feed") << 2 << "Н\r\n\n" << "Н";
    QTest::newRow("inner line feed read as a space") << 1 << "в\nвакууме\n" << "в вакууме";
    QTest::newRow("empty cell") << 3 << "" << "";
}

void GridAccessibilityTest::cellsReadAsCopied()
{
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(QString, read);

    StringGrid grid(nullptr, {0, 0, 600, 200}, 5, 4);
    grid.SetCell(col, 2, cell);
    grid.show();

    QAccessibleTableInterface *table = TableOf(grid);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QAccessibleInterface *readCell = table->cellAt(1, col);
    QVERIFY(readCell);
    QCOMPARE(readCell->text(QAccessible::Name), read);
    // painted from the text as stored
    QCOMPARE(grid.model()->index(1, col).data(Qt::DisplayRole).toString(), cell);
}

void GridAccessibilityTest::headingsReadAsTheyAre()
{
    StringGrid grid(nullptr, {0, 0, 600, 200}, 3, 4);
    const QStringList headings{"Наименование", "Обозначение", "Размер."};
    for (int col = 0; col < 3; ++col)
        grid.SetCell(col, 0, headings[col]);
    grid.show();

    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid);
    QStringList read;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        if (child->role() == QAccessible::ColumnHeader)
            read << child->text(QAccessible::Name);
    }
    QCOMPARE(read, headings);
    for (int col = 0; col < 3; ++col)
        QCOMPARE(view->tableInterface()->columnDescription(col), headings[col]);
}

QTEST_MAIN(GridAccessibilityTest)

#include "tst_grid_accessibility.moc"
