// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CellPainter.h"
#include "platform/StringGrid.h"

#include <QHeaderView>
#include <QImage>
#include <QtTest>

#include <memory>

using namespace velmora;

namespace {

const QRgb kSilverRgb = qRgb(192, 192, 192);
const QRgb kWhiteRgb = qRgb(255, 255, 255);
const QRgb kLightBlueRgb = qRgb(157, 186, 247);
const QRgb kBlackRgb = qRgb(0, 0, 0);

constexpr int kCols = 4;
constexpr int kRows = 19;
constexpr int kColWidth = 120;

} // namespace

// A grid as the windows set it up, its entry cells empty so that every
// probe away from the headings sees only the fill.
class GridPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectionFill_data();
    void selectionFill();
    void gridLines_data();
    void gridLines();
    void noFocusRectangle();
    void handlerGetsTheStoredText();

private:
    QImage Render() const;
    // A pixel of a cell in grid coordinates, `dx`, `dy` from its top left;
    // negative offsets count from its bottom right.
    QPoint CellPoint(int col, int row, int dx, int dy) const;
    QRect CellSection(int col, int row) const;

    std::unique_ptr<StringGrid> m_grid;
};

void GridPaintingTest::init()
{
    m_grid = std::make_unique<StringGrid>(nullptr, QRect(0, 0, 560, 300), kCols, kRows);
    for (int col = 0; col < kCols; ++col)
        m_grid->SetColWidth(col, kColWidth);
    m_grid->SetDrawCell([](QPainter &painter, int col, int row, const QRect &rect, bool selected,
                           const QString &text) {
        PaintCell(painter, rect, col, row, selected, text, GridVariant::PhysicalValues);
    });
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_grid->setFocus();
}

void GridPaintingTest::cleanup()
{
    m_grid.reset();
}

QImage GridPaintingTest::Render() const
{
    QImage image(m_grid->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    m_grid->render(&image);
    return image;
}

QRect GridPaintingTest::CellSection(int col, int row) const
{
    const QHeaderView *header = m_grid->horizontalHeader();
    const int left = m_grid->viewport()->x() + m_grid->columnViewportPosition(col);
    if (row == 0)
        return {left, header->y(), m_grid->columnWidth(col), header->height()};
    const int top = m_grid->viewport()->y() + m_grid->rowViewportPosition(row - 1);
    return {left, top, m_grid->columnWidth(col), m_grid->rowHeight(row - 1)};
}

QPoint GridPaintingTest::CellPoint(int col, int row, int dx, int dy) const
{
    const QRect section = CellSection(col, row);
    return {dx >= 0 ? section.left() + dx : section.right() + 1 + dx,
            dy >= 0 ? section.top() + dy : section.bottom() + 1 + dy};
}

void GridPaintingTest::selectionFill_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QList<int>>("selectedRows");

    QTestEventList none;
    QTestEventList down2;
    down2.addKeyClick(Qt::Key_Down);
    down2.addKeyClick(Qt::Key_Down);
    QTestEventList shiftRun = down2;
    shiftRun.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    shiftRun.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    QTestEventList shiftUpAtTop;
    shiftUpAtTop.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    shiftUpAtTop.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);
    QTestEventList shiftRunBack = shiftRun;
    shiftRunBack.addKeyClick(Qt::Key_Up, Qt::ShiftModifier);

    QTest::newRow("at start: row 1") << none << QList<int>{1};
    QTest::newRow("Down Down: row 3") << down2 << QList<int>{3};
    QTest::newRow("then Shift+Down twice: rows 3 to 5") << shiftRun << QList<int>{3, 4, 5};
    QTest::newRow("Shift+Up back: rows 3 and 4") << shiftRunBack << QList<int>{3, 4};
    QTest::newRow("Shift+Up at the top: row 1") << shiftUpAtTop << QList<int>{1};
}

void GridPaintingTest::selectionFill()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QList<int>, selectedRows);

    keys.simulate(m_grid.get());
    const QImage image = Render();
    for (int row = 0; row <= 7; ++row) {
        const QRgb expected = row == 0 ? kSilverRgb
                              : selectedRows.contains(row) ? kLightBlueRgb
                                                           : kWhiteRgb;
        for (int col = 0; col < kCols; ++col) {
            // Bottom left of the cell: clear of the heading text at its top.
            const QPoint probe = CellPoint(col, row, 1, -3);
            QVERIFY2(image.pixel(probe) == expected,
                     qPrintable(QString("col %1 row %2: %3").arg(col).arg(row)
                                    .arg(QColor(image.pixel(probe)).name())));
        }
    }
}

void GridPaintingTest::gridLines_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rightEdge");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("between heading cells") << 0 << 0 << true << kBlackRgb;
    QTest::newRow("after the last heading cell") << 3 << 0 << true << kBlackRgb;
    QTest::newRow("under the heading row") << 1 << 0 << false << kBlackRgb;
    QTest::newRow("between entry cells") << 1 << 4 << true << kSilverRgb;
    QTest::newRow("between entry rows") << 2 << 4 << false << kSilverRgb;
    QTest::newRow("between cells of the selected row") << 0 << 1 << true << kSilverRgb;
    QTest::newRow("under the selected row") << 2 << 1 << false << kSilverRgb;
}

void GridPaintingTest::gridLines()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, rightEdge);
    QFETCH(QRgb, colour);

    const QImage image = Render();
    const QRect section = CellSection(col, row);
    // The whole one-pixel line along that edge, and the pixel just inside it.
    const int length = rightEdge ? section.height() : section.width();
    for (int along = 0; along < length; ++along) {
        const QPoint onLine = rightEdge ? QPoint(section.right(), section.top() + along)
                                        : QPoint(section.left() + along, section.bottom());
        QCOMPARE(QColor(image.pixel(onLine)).name(), QColor(colour).name());
    }
    const QPoint inside = rightEdge ? CellPoint(col, row, -2, -3) : CellPoint(col, row, 2, -2);
    QVERIFY(image.pixel(inside) != colour);
}

void GridPaintingTest::noFocusRectangle()
{
    QVERIFY(m_grid->hasFocus());
    const QImage image = Render();
    // The current cell, empty and selected: nothing but the fill inside its lines.
    const QRect inside = CellSection(0, 1).adjusted(0, 0, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            QCOMPARE(QColor(image.pixel(x, y)).name(), QColor(kLightBlueRgb).name());
}

void GridPaintingTest::handlerGetsTheStoredText()
{
    m_grid->SetCell(0, 1, "Ћ\n");
    m_grid->SetCell(3, 2, "6,62607015·10^-34\n");
    QMap<QPair<int, int>, QString> handed;
    m_grid->SetDrawCell([&](QPainter &, int col, int row, const QRect &, bool, const QString &text) {
        handed[{col, row}] = text;
    });

    Render();

    // as the file has it: the line feed kept, no character mapped
    QCOMPARE(handed.value({0, 1}), QString("Ћ\n"));
    QCOMPARE(handed.value({3, 2}), QString("6,62607015·10^-34\n"));
    QVERIFY(handed.contains({1, 0}));
    QCOMPARE(handed.value({1, 0}), QString());
    QCOMPARE(m_grid->model()->index(0, 0).data(Qt::DisplayRole).toString(), QString("Ћ\n"));
}

QTEST_MAIN(GridPaintingTest)
#include "tst_grid_painting.moc"
