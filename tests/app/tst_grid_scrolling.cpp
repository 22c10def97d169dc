// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "app/Si.h"
#include "platform/StringGrid.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/tables/TableFixtures.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace velmora;

// Both grids scroll by whole rows, as the old platform grid did: the top
// visible entry row always starts right under the heading.
class GridScrollingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_program.reset(); }
    void wholeRows_data();
    void wholeRows();
    void longerTableScrollsOn_data();
    void longerTableScrollsOn();

private:
    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void GridScrollingTest::init()
{
    QStringList main;
    for (int cell = 0; cell < 96 * 5; ++cell)
        main << QString::number(cell);
    QStringList si;
    for (int cell = 0; cell < 18 * 4; ++cell)
        si << QString::number(cell);
    WriteTable(m_dir.filePath("velmora.txt"), main);
    WriteTable(m_dir.filePath("si.txt"), si);
    m_program.emplace(m_dir.path());
}

void GridScrollingTest::wholeRows_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("top");

    QTestEventList end;
    end.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    QTestEventList pageDown;
    pageDown.addKeyClick(Qt::Key_PageDown);
    QTestEventList twoPages = pageDown;
    twoPages.addKeyClick(Qt::Key_PageDown);
    QTestEventList endThenPageUp = end;
    endThenPageUp.addKeyClick(Qt::Key_PageUp);
    QTestEventList endThenHome = end;
    endThenHome.addKeyClick(Qt::Key_Home, Qt::ControlModifier);

    // The main grid shows 12 whole entry rows, the SI grid 10.
    QTest::newRow("main, Ctrl+End") << false << end << 96 << 85;
    QTest::newRow("main, Page Down") << false << pageDown << 13 << 2;
    QTest::newRow("main, Page Down twice") << false << twoPages << 25 << 14;
    QTest::newRow("main, Ctrl+End, Page Up") << false << endThenPageUp << 84 << 84;
    QTest::newRow("main, Ctrl+End, Ctrl+Home") << false << endThenHome << 1 << 1;
    QTest::newRow("SI, Ctrl+End") << true << end << 18 << 9;
    QTest::newRow("SI, Page Down") << true << pageDown << 11 << 2;
}

void GridScrollingTest::wholeRows()
{
    QFETCH(bool, si);
    QFETCH(QTestEventList, keys);
    QFETCH(int, current);
    QFETCH(int, top);
    QWidget *window = si ? static_cast<QWidget *>(SiF) : MainF;
    StringGrid *grid = si ? SiF->StringGrid1 : MainF->StringGrid1;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    keys.simulate(grid);

    QCOMPARE(grid->Row(), current);
    const int topModelRow = grid->rowAt(0);
    QCOMPARE(topModelRow + 1, top);
    QCOMPARE(grid->rowViewportPosition(topModelRow), 0);
    // The rows shown are whole: the body holds a whole number of them.
    QCOMPARE(grid->viewport()->height() % StringGrid::kDefaultRowHeight, 0);
    // Dragging the scroll bar to its end lands on whole rows too.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCOMPARE(grid->rowViewportPosition(grid->rowAt(0)), 0);
}

void GridScrollingTest::longerTableScrollsOn_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("top");

    // Ctrl+End goes to the last entry, with the 10 or 12 rows up to it in view.
    QTest::newRow("SI, 29 entries") << true << 29 << 29 << 20;
    QTest::newRow("SI, 30 entries") << true << 30 << 30 << 21;
    QTest::newRow("SI, a partly filled 31st entry") << true << 31 << 31 << 22;
    QTest::newRow("main, 100 entries") << false << 100 << 100 << 89;
}

void GridScrollingTest::longerTableScrollsOn()
{
    QFETCH(bool, si);
    QFETCH(int, entries);
    QFETCH(int, current);
    QFETCH(int, top);
    const int columns = si ? 4 : 5;
    QStringList lines;
    for (int cell = 0; cell < entries * columns; ++cell)
        lines << QString::number(cell);
    // the last entry only begun
    if (entries == 31)
        lines = lines.mid(0, 30 * columns + 1);
    WriteTable(m_dir.filePath(si ? "si.txt" : "velmora.txt"), lines);
    QWidget *window = si ? static_cast<QWidget *>(SiF) : MainF;
    StringGrid *grid = si ? SiF->StringGrid1 : MainF->StringGrid1;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);

    QCOMPARE(grid->RowCount(), entries + 1);
    QCOMPARE(grid->Row(), current);
    QCOMPARE(grid->rowAt(0) + 1, top);
    QCOMPARE(grid->rowViewportPosition(grid->rowAt(0)), 0);
    QCOMPARE(grid->Text(0, current), QString::number((current - 1) * columns));
}

VELMORA_WINDOW_TEST_MAIN(GridScrollingTest)

#include "tst_grid_scrolling.moc"
