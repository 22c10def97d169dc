// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "app/Si.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "platform/TypeAhead.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/ModalHelpers.h"
#include "tests/support/tables/TableFixtures.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace velmora;

namespace {

QStringList Units(int count, const QString &tag = "единица")
{
    QStringList lines;
    for (int entry = 1; entry <= count; ++entry)
        for (int col = 0; col < 4; ++col)
            lines << QString("%1 %2 столбец %3").arg(tag).arg(entry).arg(col);
    return lines;
}

QStringList Constants(int count)
{
    QStringList lines;
    for (int entry = 1; entry <= count; ++entry)
        for (int col = 0; col < 5; ++col)
            lines << QString("константа %1 столбец %2").arg(entry).arg(col);
    return lines;
}

} // namespace

class SiWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnWidths();
    void loadsAtEveryOpening();
    void entriesPastEighteenAreShown();
    void missingTableLeavesTheGrid();
    void escClearsASearchBeforeItCloses();
    void copySaysWhatWasCopied();

private:
    QString SiPath() const { return m_dir.filePath("si.txt"); }
    QString MainPath() const { return m_dir.filePath("velmora.txt"); }
    // Opens the SI window modally, runs `act` in it, then closes it by its button.
    void Visit(const std::function<void()> &act = {});

    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void SiWindowTest::init()
{
    QVERIFY(m_dir.isValid());
    WriteTable(MainPath(), Constants(3));
    WriteTable(SiPath(), {"Длина", "метр", "м", "основная", "Масса", "килограмм", "кг",
                          "основная"});
    m_program.emplace(m_dir.path());
    MainF->show();
}

void SiWindowTest::cleanup()
{
    m_program.reset();
}

void SiWindowTest::Visit(const std::function<void()> &act)
{
    WhenShown(SiF, [act] {
        if (act)
            act();
        QTest::mouseClick(SiF->SpeedButton1, Qt::LeftButton);
    });
    SiF->exec();
}

void SiWindowTest::columnWidths()
{
    QCOMPARE(SiF->StringGrid1->width(), 536);
    const int expected[] = {162, 167, 89, 94};
    for (int col = 0; col < 4; ++col)
        QCOMPARE(SiF->StringGrid1->columnWidth(col), expected[col]);
}

void SiWindowTest::loadsAtEveryOpening()
{
    const StringGrid *grid = SiF->StringGrid1;
    QString shown;
    Visit([&] { shown = grid->Cell(1, 2); });
    QCOMPARE(shown, QString("килограмм\n"));
    QCOMPARE(grid->Cell(0, 1), QString("Длина\n"));

    // A shorter file: exactly its entries show, nothing of the longer one.
    WriteTable(SiPath(), {"Сила тока", "ампер", "А", "основная", "Время"});
    Visit([&] { shown = grid->Cell(1, 1); });
    QCOMPARE(shown, QString("ампер\n"));
    QCOMPARE(grid->Cell(0, 1), QString("Сила тока\n"));
    QCOMPARE(grid->Cell(0, 2), QString("Время\n"));
    for (int col = 1; col < 4; ++col)
        QCOMPARE(grid->Cell(col, 2), QString());

    // An empty file empties every entry row.
    WriteTable(SiPath(), {});
    Visit();
    QCOMPARE(grid->Cell(0, 1), QString());
    QCOMPARE(grid->Cell(0, 2), QString());
    QVERIFY(m_program->desktop.errors.isEmpty());
}

// The grid grows to every entry of the file, and back to 18 rows.
void SiWindowTest::entriesPastEighteenAreShown()
{
    WriteTable(SiPath(), Units(30));
    Visit();

    const StringGrid *grid = SiF->StringGrid1;
    QCOMPARE(grid->RowCount(), 31);
    QCOMPARE(grid->model()->rowCount(), 30);
    QCOMPARE(grid->Cell(3, 30), QString("единица 30 столбец 3\n"));
    QCOMPARE(grid->model()->index(18, 0).data().toString(), QString("единица 19 столбец 0\n"));

    WriteTable(SiPath(), Units(2));
    Visit();
    QCOMPARE(grid->RowCount(), 19);
    QCOMPARE(grid->Cell(0, 3), QString());
    QVERIFY(m_program->desktop.errors.isEmpty());
}

void SiWindowTest::missingTableLeavesTheGrid()
{
    Visit();
    QFile::remove(SiPath());
    bool windowShownFirst = false;
    m_program->desktop.whenBox = [&] { windowShownFirst = SiF->windowHandle()->isExposed(); };
    // The window first, then the box over it, while it is open.
    int errorsWhileOpen = 0;
    Visit([&] {
        QTRY_COMPARE(m_program->desktop.errors.size(), 1);
        errorsWhileOpen = int(m_program->desktop.errors.size());
    });

    QCOMPARE(errorsWhileOpen, 1);
    QVERIFY(windowShownFirst);
    QCOMPARE(SiF->StringGrid1->Cell(0, 1), QString("Длина\n"));
    QCOMPARE(m_program->desktop.errors.size(), 1);
    QVERIFY(m_program->desktop.errors.front().contains(SiPath()));
    QVERIFY(MainF->isVisible());
}

void SiWindowTest::escClearsASearchBeforeItCloses()
{
    bool openAfterFirstEsc = false;
    int found = 0;
    WhenShown(SiF, [&] {
        TypeText(SiF->StringGrid1, "килог");
        found = SiF->StringGrid1->Row();
        QTest::keyClick(SiF->StringGrid1, Qt::Key_Escape);
        openAfterFirstEsc = SiF->isVisible() && SiF->StringGrid1->Search()->Typed().isEmpty();
        QTest::keyClick(SiF->StringGrid1, Qt::Key_Escape);
    });
    SiF->exec();

    QCOMPARE(found, 2);
    QVERIFY(openAfterFirstEsc);
    QVERIFY(!SiF->isVisible());
    QVERIFY(MainF->isVisible());
}

// Where the typed search shows, and bounded like it: nothing else of the
// window speaks of it.
void SiWindowTest::copySaysWhatWasCopied()
{
    QString said;
    bool inside = false;
    bool goneWithTheRow = false;
    WhenShown(SiF, [&] {
        StringGrid *grid = SiF->StringGrid1;
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QLabel *note = grid->Search()->Tip();
        said = note->isVisible() ? note->text() : QString();
        inside = grid->rect().contains(note->geometry());
        QTest::keyClick(grid, Qt::Key_Up);
        goneWithTheRow = !note->isVisible();
        QTest::mouseClick(SiF->SpeedButton1, Qt::LeftButton);
    });
    SiF->exec();

    QCOMPARE(said, QString("Скопировано строк: 2"));
    QVERIFY(inside);
    QVERIFY(goneWithTheRow);
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 1);
}

VELMORA_WINDOW_TEST_MAIN(SiWindowTest)

#include "tst_si_window.moc"
