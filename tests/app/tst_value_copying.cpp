// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "platform/StringGrid.h"
#include "temperature/DecimalSeparator.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/tables/TableFixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace velmora;

namespace {

// Five lines an entry, the value fourth, as the main table file has them.
const QStringList kTable{
    "Постоянная Планка", "", "h", "6,62607015·10^-34", "Дж·с",
    "Скорость света", "в вакууме", "c", "299792458", "м·с^-1",
    "g-фактор электрона", "", "g_e", "-2,00231930436092", "",
    "Постоянная", "без значения", "X", "—", "",
    "Постоянная", "без значения", "Y", "", "",
    "Гравитационная постоянная", "", "G", "6,67430(15)·10^-11", "м^3·кг^-1·с^-2",
};

} // namespace

// "Копировать значение" in the main window's menu: the value of the row
// under the mouse as a plain number with the user's decimal separator.
class ValueCopyingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void copyValue_data();
    void copyValue();

private:
    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void ValueCopyingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    WriteTable(m_dir.filePath("velmora.txt"), kTable);
    m_program.emplace(m_dir.path());
    MainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainF));
    QCOMPARE(MainF->EntryCount, 6);
}

void ValueCopyingTest::cleanupTestCase()
{
    m_program.reset();
}

void ValueCopyingTest::copyValue_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("row");
    // Empty: the item is greyed and the clipboard keeps what it had.
    QTest::addColumn<QString>("copied");

    QTest::newRow("6,62607015·10^-34 with ','") << ',' << 1 << "6,62607015E-34";
    QTest::newRow("6,62607015·10^-34 with '.'") << '.' << 1 << "6.62607015E-34";
    QTest::newRow("whole number") << ',' << 2 << "299792458";
    QTest::newRow("negative with '.'") << '.' << 3 << "-2.00231930436092";
    QTest::newRow("a dash is no number") << ',' << 4 << "";
    QTest::newRow("empty value") << '.' << 5 << "";
    QTest::newRow("uncertainty left out, ','") << ',' << 6 << "6,67430E-11";
    QTest::newRow("uncertainty left out, '.'") << '.' << 6 << "6.67430E-11";
}

void ValueCopyingTest::copyValue()
{
    QFETCH(char, separator);
    QFETCH(int, row);
    QFETCH(QString, copied);

    SetDecimalSeparator(separator);
    QGuiApplication::clipboard()->setText("stale");
    StringGrid *grid = MainF->StringGrid1;

    bool offered = false;
    bool enabled = false;
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() != "Копировать значение")
                continue;
            offered = true;
            enabled = action->isEnabled();
            action->trigger();
        }
        menu->close();
    });
    // Over the name, not the value: the item takes the row, whatever the column.
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);

    QVERIFY(offered);
    QCOMPARE(enabled, !copied.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? QString("stale") : copied);
}

QTEST_MAIN(ValueCopyingTest)
#include "tst_value_copying.moc"
