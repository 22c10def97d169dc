// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "app/Si.h"
#include "platform/StringGrid.h"
#include "drawing/Fonts.h"
#include "tests/support/app/ProgramFixture.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <optional>

using namespace velmora;

namespace {

struct DrawnText
{
    QString text;
    QFont font;
    QPointF baseline;
};

// Keeps the text, font and baseline of every piece of text drawn on it, and
// nothing else.
class TextRecorder : public QPaintDevice, private QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QPaintEngine *paintEngine() const override
    {
        return const_cast<TextRecorder *>(this);
    }

    QString Text() const
    {
        QString all;
        for (const DrawnText &piece : drawn)
            all += piece.text;
        return all;
    }

    std::vector<DrawnText> drawn;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRect *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        drawn.push_back({item.text(), item.font(), position});
    }
    Type type() const override { return QPaintEngine::User; }
};

// Paints one cell through the handler of the SI or the main window.
void PaintThroughWindow(TextRecorder &recorder, bool si, int col, int row)
{
    QPainter painter(&recorder);
    const QRect rect(0, 0, 300, 23);
    if (si)
        SiF->StringGrid1DrawCell(painter, col, row, rect, false, SiF->StringGrid1->Cell(col, row));
    else
        MainF->StringGrid1DrawCell(painter, col, row, rect, false,
                                   MainF->StringGrid1->Cell(col, row));
}

} // namespace

// The windows' cell hooks: each paints its own grid's cells in its own
// variant of the painter.
class WindowCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawCell_data();
    void drawCell();
    void indices_data();
    void indices();

private:
    std::optional<ProgramFixture> m_program;
};

void WindowCellsTest::initTestCase()
{
    m_program.emplace(QString());
    MainF->StringGrid1->SetCell(0, 1, "Скорость света\n");
    MainF->StringGrid1->SetCell(1, 1, "в вакууме\n");
    MainF->StringGrid1->SetCell(3, 1, "299792458\n");
    SiF->StringGrid1->SetCell(0, 1, "Длина\n");
    SiF->StringGrid1->SetCell(1, 1, "метр\n");
    SiF->StringGrid1->SetCell(2, 1, "м\n");
}

void WindowCellsTest::cleanupTestCase()
{
    m_program.reset();
}

void WindowCellsTest::drawCell_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    const QString sans = "MS Sans Serif";
    QTest::newRow("main heading 1") << false << 1 << 0 << "Наименование" << sans << true;
    QTest::newRow("main heading 4") << false << 4 << 0 << "Размер." << sans << true;
    QTest::newRow("main entry 0") << false << 0 << 1 << "Скорость света" << sans << true;
    QTest::newRow("main entry 1") << false << 1 << 1 << "в вакууме" << sans << true;
    QTest::newRow("main entry 3") << false << 3 << 1 << "299792458" << "Chemical_set" << false;
    QTest::newRow("si heading 1") << true << 1 << 0 << "Единица измерения" << sans << true;
    QTest::newRow("si heading 3") << true << 3 << 0 << "Величина" << sans << true;
    QTest::newRow("si entry 0") << true << 0 << 1 << "Длина" << sans << false;
    QTest::newRow("si entry 1") << true << 1 << 1 << "метр" << sans << false;
    QTest::newRow("si entry 2") << true << 2 << 1 << "м" << "Chemical_set" << false;
}

void WindowCellsTest::drawCell()
{
    QFETCH(bool, si);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);

    TextRecorder recorder;
    PaintThroughWindow(recorder, si, col, row);
    QCOMPARE(recorder.Text(), text);
    for (const DrawnText &piece : recorder.drawn) {
        QCOMPARE(piece.font.families(), FontFamilies(family));
        QCOMPARE(piece.font.bold(), bold);
    }
}

// Superscripts and subscripts reach the canvas smaller, above or below the
// baseline of the text they follow.
void WindowCellsTest::indices_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("pixelSizes");
    // -1 above the first piece's baseline, 0 on it, 1 below it
    QTest::addColumn<QList<int>>("levels");

    QTest::newRow("main value with exponent")
        << false << 3 << "6,62607015·10^-34\n" << QStringList{"6,62607015·10", "–34"}
        << QList<int>{13, 9} << QList<int>{0, -1};
    QTest::newRow("main symbol with subscript") << false << 2 << "m_e\n" << QStringList{"m", "e"}
                                                << QList<int>{13, 9} << QList<int>{0, 1};
    QTest::newRow("main Greek symbol") << false << 2 << "ћ_0\n" << QStringList{"ε", "0"}
                                       << QList<int>{13, 9} << QList<int>{0, 1};
    QTest::newRow("si dimension") << true << 3 << "м^2·кг·с^-2\n"
                                  << QStringList{"м", "2", "·кг·с", "–2"}
                                  << QList<int>{13, 9, 13, 9} << QList<int>{0, -1, 0, -1};
}

void WindowCellsTest::indices()
{
    QFETCH(bool, si);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, pixelSizes);
    QFETCH(QList<int>, levels);

    constexpr int row = 2;
    StringGrid *grid = si ? SiF->StringGrid1 : MainF->StringGrid1;
    grid->SetCell(col, row, cell);
    TextRecorder recorder;
    PaintThroughWindow(recorder, si, col, row);
    grid->SetCell(col, row, QString());

    // The canvas may take a piece in several items; those on one baseline
    // in one font belong together.
    QStringList drawnTexts;
    QList<int> drawnSizes;
    QList<qreal> baselines;
    for (const DrawnText &item : recorder.drawn) {
        if (!baselines.isEmpty() && baselines.last() == item.baseline.y()
            && drawnSizes.last() == item.font.pixelSize()) {
            drawnTexts.last() += item.text;
            continue;
        }
        drawnTexts << item.text;
        drawnSizes << item.font.pixelSize();
        baselines << item.baseline.y();
    }
    QList<int> drawnLevels;
    for (qreal baseline : baselines)
        drawnLevels << (baseline < baselines.first() ? -1 : baseline > baselines.first() ? 1 : 0);

    QCOMPARE(drawnTexts, texts);
    QCOMPARE(drawnSizes, pixelSizes);
    QCOMPARE(drawnLevels, levels);
}

QTEST_MAIN(WindowCellsTest)
#include "tst_window_cells.moc"
