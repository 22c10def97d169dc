// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace velmora;

namespace {

constexpr int kCols = 5;

// Rows 1 to 7 as the loader leaves them, each cell with its line feed.
const QList<QStringList> kEntries{
    {"Скорость света", "в вакууме", "c", "299792458", "м·с^-1"},
    {"Магнитная постоянная", "(проницаемость вакуума)", "µ_0", "1,25663706127·10^-6", "Н·А^-2"},
    {"Гравитационная постоянная", "", "G", "6,67430·10^-11", "м^3·кг^-1·с^-2"},
    {"Постоянная Планка", "", "h", "6,62607015·10^-34", "Дж·с"},
    {"Постоянная Планка", "(приведённая)", "Ћ", "1,054571817·10^-34", "Дж·с"},
    {"Планковская масса", "", "m_P", "2,176434·10^-8", "кг"},
    {"Планковская длина", "", "l_P", "1,616255·10^-35", "м"},
};

// The same rows as they reach the clipboard, written out by hand.
const QStringList kCopied{
    "Скорость света\tв вакууме\tc\t299792458\tм·с⁻¹",
    "Магнитная постоянная\t(проницаемость вакуума)\tμ_0\t1,25663706127·10⁻⁶\tН·А⁻²",
    "Гравитационная постоянная\t\tG\t6,67430·10⁻¹¹\tм³·кг⁻¹·с⁻²",
    "Постоянная Планка\t\th\t6,62607015·10⁻³⁴\tДж·с",
};

QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
{
    QTestEventList list;
    for (const auto &[key, modifiers] : keys)
        list.addKeyClick(key, modifiers);
    return list;
}

// Typed as by a Russian keyboard layout: the text matters, not the key.
void Type(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// A grid as the windows set it up, driven by keys, the mouse and its menu.
class GridCopyingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copySelectedRows_data();
    void copySelectedRows();
    void keyboardSearch_data();
    void keyboardSearch();
    void tooltipShowsTheWholeCell_data();
    void tooltipShowsTheWholeCell();

private:
    QPoint CellCentre(int col, int row) const;
    // Opens the context menu over a cell and triggers its item `text`.
    void TriggerMenuItem(int col, int row, const QString &text);

    std::unique_ptr<StringGrid> m_grid;
};

void GridCopyingTest::init()
{
    m_grid = std::make_unique<StringGrid>(nullptr, QRect(0, 0, 705, 328), kCols, 97);
    for (int row = 1; row <= kEntries.size(); ++row)
        for (int col = 0; col < kCols; ++col)
            m_grid->SetCell(col, row, kEntries[row - 1][col] + '\n');
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_grid->setFocus();
    QGuiApplication::clipboard()->setText("stale");
}

void GridCopyingTest::cleanup()
{
    m_grid.reset();
}

QPoint GridCopyingTest::CellCentre(int col, int row) const
{
    return m_grid->visualRect(m_grid->model()->index(row - 1, col)).center();
}

void GridCopyingTest::TriggerMenuItem(int col, int row, const QString &text)
{
    QStringList items;
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            items << action->text();
            if (action->text() == text && action->isEnabled())
                action->trigger();
        }
        menu->close();
    });
    const QPoint at = CellCentre(col, row);
    QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_grid->viewport(), &event);
    QVERIFY2(items.contains(text), qPrintable(items.join(", ")));
}

void GridCopyingTest::tooltipShowsTheWholeCell_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("long value") << 3 << 2 << "1,25663706127·10⁻⁶";
    QTest::newRow("Greek symbol") << 2 << 5 << "ħ";
    QTest::newRow("name") << 0 << 3 << "Гравитационная постоянная";
    QTest::newRow("empty cell has none") << 1 << 3 << "";
}

void GridCopyingTest::tooltipShowsTheWholeCell()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, tooltip);
    const QVariant shown = m_grid->model()->index(row - 1, col).data(Qt::ToolTipRole);
    QCOMPARE(shown.toString(), tooltip);
    QCOMPARE(shown.isValid(), !tooltip.isEmpty());
}

void GridCopyingTest::copySelectedRows_data()
{
    QTest::addColumn<QTestEventList>("keys");
    // Copied by the menu over this row's cell in column 2, else by Ctrl+C.
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<QString>("copied");

    const auto none = Qt::NoModifier;
    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;

    QTest::newRow("Ctrl+C at start: row 1") << Keys({{Qt::Key_C, ctrl}}) << 0 << kCopied[0];
    QTest::newRow("Down, Shift+Down, Ctrl+C: rows 2 and 3")
        << Keys({{Qt::Key_Down, none}, {Qt::Key_Down, shift}, {Qt::Key_C, ctrl}}) << 0
        << kCopied[1] + '\n' + kCopied[2];
    QTest::newRow("selected upwards still copies top down")
        << Keys({{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Up, shift},
                 {Qt::Key_C, ctrl}})
        << 0 << kCopied[1] + '\n' + kCopied[2];
    QTest::newRow("menu over a selected row copies the whole run")
        << Keys({{Qt::Key_Down, shift}, {Qt::Key_Down, shift}, {Qt::Key_Down, shift}}) << 2
        << kCopied.join('\n');
    QTest::newRow("menu over another row copies that row")
        << Keys({{Qt::Key_Down, shift}}) << 4 << kCopied[3];
}

void GridCopyingTest::copySelectedRows()
{
    QFETCH(QTestEventList, keys);
    QFETCH(int, menuRow);
    QFETCH(QString, copied);

    keys.simulate(m_grid.get());
    if (menuRow > 0)
        TriggerMenuItem(2, menuRow, "Копировать");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void GridCopyingTest::keyboardSearch_data()
{
    // A click on this cell first, or none when col is -1.
    QTest::addColumn<int>("clickCol");
    QTest::addColumn<int>("clickRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");

    QTest::newRow("Г from row 1") << -1 << 0 << "Г" << 3;
    QTest::newRow("по, small letters") << -1 << 0 << "по" << 4;
    QTest::newRow("Пл to the first Planck unit") << -1 << 0 << "Пл" << 6;
    QTest::newRow("names searched after a click in the value column") << 3 << 2 << "пл" << 6;
    QTest::newRow("names searched after a click in the symbol column") << 2 << 5 << "С" << 1;
    QTest::newRow("no name starts so: row stays") << 1 << 2 << "Я" << 2;
}

void GridCopyingTest::keyboardSearch()
{
    QFETCH(int, clickCol);
    QFETCH(int, clickRow);
    QFETCH(QString, typed);
    QFETCH(int, row);

    if (clickCol >= 0)
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(clickCol, clickRow));
    Type(m_grid.get(), typed);

    QCOMPARE(m_grid->Row(), row);
    QCOMPARE(m_grid->SelectedRows(), std::vector<int>{row});
    // The letters only searched: Ctrl+C right after copies the found row.
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().section('\t', 0, 0),
             kEntries[row - 1][0]);
}

QTEST_MAIN(GridCopyingTest)
#include "tst_grid_copying.moc"
