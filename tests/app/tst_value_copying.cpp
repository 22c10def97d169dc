// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "platform/Controls.h"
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
    "Постоянная Больцмана", "", "k", "1,380649·10^-23", "Дж·К^-1",
};

// How a copy is asked for.
enum class CopyBy { CtrlC, CtrlShiftC, CyrillicCtrlC, CyrillicCtrlShiftC, MenuRows, MenuValue };

} // namespace

Q_DECLARE_METATYPE(CopyBy)

// "Копировать значение" in the main window's menu and on Ctrl+Shift+C: the
// value of the row as a plain number with the user's decimal separator; and
// the panel line saying what a copy took.
class ValueCopyingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void copyValue_data();
    void copyValue();
    void panelLineSaysWhatWasCopied_data();
    void panelLineSaysWhatWasCopied();
    void shiftF10OpensTheMenuAtTheCurrentRow();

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
    QCOMPARE(MainF->EntryCount, 7);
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
    QTest::newRow("Boltzmann with ','") << ',' << 7 << "1,380649E-23";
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

void ValueCopyingTest::panelLineSaysWhatWasCopied_data()
{
    QTest::addColumn<CopyBy>("by");
    // the rows selected: from the first to the last
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("said");

    const QString boltzmann = "Постоянная Больцмана\t\tk\t1,380649·10⁻²³\tДж·К⁻¹";
    QTest::newRow("Ctrl+Shift+C on Boltzmann")
        << CopyBy::CtrlShiftC << 7 << 7 << "1,380649E-23" << "Скопировано: 1,380649E-23";
    QTest::newRow("Ctrl+Shift+С, no Latin group")
        << CopyBy::CyrillicCtrlShiftC << 7 << 7 << "1,380649E-23" << "Скопировано: 1,380649E-23";
    QTest::newRow("menu «Копировать значение»")
        << CopyBy::MenuValue << 2 << 2 << "299792458" << "Скопировано: 299792458";
    QTest::newRow("Ctrl+C on one row") << CopyBy::CtrlC << 7 << 7 << boltzmann
                                       << "Скопировано строк: 1";
    QTest::newRow("Ctrl+С, no Latin group") << CopyBy::CyrillicCtrlC << 7 << 7 << boltzmann
                                            << "Скопировано строк: 1";
    QTest::newRow("menu «Копировать» on three rows")
        << CopyBy::MenuRows << 5 << 7 << QString() << "Скопировано строк: 3";
}

void ValueCopyingTest::panelLineSaysWhatWasCopied()
{
    QFETCH(CopyBy, by);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, copied);
    QFETCH(QString, said);

    SetDecimalSeparator(',');
    QGuiApplication::clipboard()->setText("stale");
    StringGrid *grid = MainF->StringGrid1;
    grid->setFocus();
    // to the first row by the keyboard, where a run of rows starts from
    grid->setCurrentIndex(grid->model()->index(first - 2, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    for (int row = first; row < last; ++row)
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    const QString entry = MainF->Label4->Text();

    constexpr int kCyrillicEs = 0x421;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    switch (by) {
    case CopyBy::CtrlC:
        QTest::keyClick(grid, Qt::Key_C, ctrl);
        break;
    case CopyBy::CtrlShiftC:
        QTest::keyClick(grid, Qt::Key_C, ctrl | Qt::ShiftModifier);
        break;
    case CopyBy::CyrillicCtrlC:
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(kCyrillicEs), "с", ctrl);
        break;
    case CopyBy::CyrillicCtrlShiftC:
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(kCyrillicEs), "С", ctrl | Qt::ShiftModifier);
        break;
    case CopyBy::MenuRows:
    case CopyBy::MenuValue: {
        const QString item = by == CopyBy::MenuRows ? "Копировать" : "Копировать значение";
        QString shortcut;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (action->text() == "Копировать значение")
                    shortcut = action->shortcut().toString(QKeySequence::PortableText);
                if (action->text() == item)
                    action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(grid, &event);
        // shown beside it
        QCOMPARE(shortcut, QString("Ctrl+Shift+C"));
        break;
    }
    }

    if (!copied.isEmpty())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(MainF->Label4->Text(), said);
    // the next row brings the entry back at once
    QTest::keyClick(grid, Qt::Key_Up);
    QVERIFY(MainF->Label4->Text() != said);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(MainF->Label4->Text(), entry);
    // and so do two seconds
    QTest::keyClick(grid, Qt::Key_C, ctrl);
    QVERIFY(MainF->Label4->Text().startsWith("Скопировано"));
    QTRY_COMPARE_WITH_TIMEOUT(MainF->Label4->Text(), entry, 6000);
}

void ValueCopyingTest::shiftF10OpensTheMenuAtTheCurrentRow()
{
    StringGrid *grid = MainF->StringGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(5, 2));
    QRect shownAt;
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shownAt = menu->geometry();
            menu->close();
        }
    });
    QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);

    QVERIFY(shownAt.isValid());
    const QRect row = grid->visualRect(grid->model()->index(5, 0));
    const QRect rowOnScreen(grid->viewport()->mapToGlobal(row.topLeft()), row.size());
    // its top edge by the current row, at the row's start
    QVERIFY2(shownAt.top() >= rowOnScreen.top() && shownAt.top() <= rowOnScreen.bottom() + 1,
             qPrintable(QString("%1 %2").arg(shownAt.top()).arg(rowOnScreen.top())));
    QVERIFY(shownAt.left() >= rowOnScreen.left() && shownAt.left() < rowOnScreen.left() + 40);
}

QTEST_MAIN(ValueCopyingTest)
#include "tst_value_copying.moc"
