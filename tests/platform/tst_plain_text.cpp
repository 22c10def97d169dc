// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"
#include "platform/PlainToolTip.h"
#include "platform/QtPlatform.h"
#include "platform/StringGrid.h"
#include "platform/TypeAhead.h"
#include "tests/support/platform/HostileText.h"
#include "tests/support/platform/ModalHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>

using namespace velmora;

// Text from a table file or the keyboard shows as plain text wherever it
// shows: in the grid's and the panel line's tooltips, in the boxes, in the
// search line. Each tooltip is read before it is shown: one taken for markup
// would wait on the FIFO for ever once it is up.
class PlainTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void plainToolTip_data();
    void plainToolTip();
    void gridCellToolTip_data();
    void gridCellToolTip();
    void panelLineToolTip_data();
    void panelLineToolTip();
    void boxes_data();
    void boxes();
    void searchLine_data();
    void searchLine();

private:
    HostileTexts m_hostile;
};

void PlainTextTest::initTestCase()
{
    QVERIFY(m_hostile.Ready());
}

void PlainTextTest::cleanup()
{
    QToolTip::hideText();
}

void PlainTextTest::plainToolTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    // what the tooltip shows, line breaks as "\n"
    QTest::addColumn<QString>("shown");

    const QString pre = "<p style=\"white-space:pre-wrap\">";
    QTest::newRow("value") << "6,62607015·10⁻³⁴" << "6,62607015·10⁻³⁴" << "6,62607015·10⁻³⁴";
    QTest::newRow("less than, no tag") << "a < b" << "a < b" << "a < b";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("image") << "<img src=\"/dev/zero\">"
                           << pre + "&lt;img src=&quot;/dev/zero&quot;&gt;</p>"
                           << "<img src=\"/dev/zero\">";
    QTest::newRow("a tag in the middle") << "a < b > c" << pre + "a &lt; b &gt; c</p>"
                                         << "a < b > c";
    QTest::newRow("an entity") << "1 &lt; 2" << pre + "1 &amp;lt; 2</p>" << "1 &lt; 2";
    QTest::newRow("spaces and line breaks") << "<i>  x\r\ny\n" << pre + "&lt;i&gt;  x<br>y<br></p>"
                                            << "<i>  x\ny\n";
    QTest::newRow("line feed first") << "\n<b>x" << pre + "<br>&lt;b&gt;x</p>" << "\n<b>x";
    QTest::newRow("tab and blank line") << "<b>\tx\n\ny" << pre + "&lt;b&gt;\tx<br><br>y</p>"
                                        << "<b>\tx\n\ny";
}

void PlainTextTest::plainToolTip()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, shown);
    QCOMPARE(PlainToolTip(text), tip);
    QCOMPARE(ShownToolTip(tip), shown);
}

void PlainTextTest::gridCellToolTip_data()
{
    m_hostile.AddRows();
}

// In a name column and a symbol column, as either window's grid shows them.
void PlainTextTest::gridCellToolTip()
{
    QFETCH(QString, text);
    StringGrid grid(nullptr, {0, 0, 560, 120}, 5, 3);
    grid.SetCell(0, 1, text);
    grid.SetCell(2, 1, text);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    for (const int col : {0, 2}) {
        const QModelIndex cell = grid.model()->index(0, col);
        QCOMPARE(ShownToolTip(cell.data(Qt::ToolTipRole).toString()), text);
        QCOMPARE(ShownToolTip(ToolTipAt(grid.viewport(), grid.visualRect(cell).center())), text);
    }
    QVERIFY(m_hostile.FifoUnread());
}

void PlainTextTest::panelLineToolTip_data()
{
    m_hostile.AddRows();
}

void PlainTextTest::panelLineToolTip()
{
    QFETCH(QString, text);
    SymbolLabel line(nullptr, {0, 0, 300, 16});
    line.SetText(text);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));

    QCOMPARE(ShownToolTip(line.toolTip()), text);
    QCOMPARE(ShownToolTip(ToolTipAt(&line, {5, 5})), text);
    QVERIFY(m_hostile.FifoUnread());
}

void PlainTextTest::boxes_data()
{
    m_hostile.AddRows();
}

// The plain message box and the error box of the real desktop.
void PlainTextTest::boxes()
{
    QFETCH(QString, text);
    QtPlatform desktop("Velmora 2.1", QIcon());

    for (const bool error : {false, true}) {
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        WhenBoxShown([&](QMessageBox *box) {
            format = box->textFormat();
            shown = box->text();
        });
        if (error)
            desktop.ErrorBox(text);
        else
            desktop.MessageBox(text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
    QVERIFY(m_hostile.FifoUnread());
}

void PlainTextTest::searchLine_data()
{
    m_hostile.AddRows();
}

// What is typed to find an entry shows at the grid's lower left.
void PlainTextTest::searchLine()
{
    QFETCH(QString, text);
    StringGrid grid(nullptr, {0, 0, 560, 120}, 5, 3);
    grid.SetCell(0, 1, "Скорость света");
    grid.SetTable(Table::Constants);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    TypeText(&grid, text);
    const QLabel *line = grid.Search()->Tip();
    QVERIFY(line->isVisible());
    QCOMPARE(line->textFormat(), Qt::PlainText);
    // a long text loses its start (the label stays within the grid)
    const QString suffix = QStringLiteral(" — не найдено");
    QVERIFY2(line->text().endsWith(suffix), qPrintable(line->text()));
    QString shown = line->text().chopped(suffix.size());
    if (shown.startsWith(u'…'))
        shown.remove(0, 1);
    QVERIFY2(text.endsWith(shown), qPrintable(line->text()));
    QVERIFY(m_hostile.FifoUnread());
}

QTEST_MAIN(PlainTextTest)

#include "tst_plain_text.moc"
