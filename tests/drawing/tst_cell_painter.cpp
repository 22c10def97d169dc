// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CellPainter.h"
#include "drawing/Fonts.h"
#include "drawing/TextLines.h"

#include <QFontMetrics>
#include <QtTest>

using namespace velmora;

namespace {

// One fixed family at 12 px. The rows build their expected widths from it, and the same font goes
// to ElideEnd and LayOutText, so both sides measure alike.
QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// Expected cut widths are the width of the expected result itself, so each row states exactly the
// text that just fits.
int Width(const QString &text)
{
    return QFontMetrics(TestFont()).horizontalAdvance(text);
}

// QCOMPARE needs matching types to compare and print mark positions, so the index vectors are
// turned into QList<int>.
QList<int> ToList(const std::vector<int> &indexes)
{
    return QList<int>(indexes.begin(), indexes.end());
}

// The backgrounds LayOutCell must give: silver for heading row 0, even when it is flagged
// selected, white for unselected entries and light blue for selected ones.
const QRgb kSilverRgb = qRgb(192, 192, 192);
const QRgb kWhiteRgb = qRgb(255, 255, 255);
const QRgb kLightBlueRgb = qRgb(157, 186, 247);

} // namespace

// Each _data slot fills a table of named columns, and QtTest runs the matching slot once per row,
// which reads those columns with QFETCH.
class CellPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void resolvePrefix_data();
    void resolvePrefix();
    void elideEnd_data();
    void elideEnd();
    void layOutText_data();
    void layOutText();
    void layOutCell_data();
    void layOutCell();
    void fitsByColumn_data();
    void fitsByColumn();
};

void CellPainterTest::resolvePrefix_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("underlined");

    // A single & is dropped and marks the character after it, and && shows one literal &. Marks
    // are positions in the shown text, not in the input.
    QTest::newRow("no ampersand") << "abc" << "abc" << QList<int>{};
    QTest::newRow("&Файл") << "&Файл" << "Файл" << QList<int>{0};
    QTest::newRow("A&&B") << "A&&B" << "A&B" << QList<int>{};
    // Trace: a stays, &b marks b at shown index 1, &c marks c at 2, and the final & has nothing
    // after it, so it vanishes without a mark.
    QTest::newRow("a&b&c& lone last") << "a&b&c&" << "abc" << QList<int>{1, 2};
    // The first two & pair into a literal & at index 0, so the third & marks x at index 1.
    QTest::newRow("&&&x pair then mark") << "&&&x" << "&x" << QList<int>{1};
    QTest::newRow("&& alone") << "&&" << "&" << QList<int>{};
}

void CellPainterTest::resolvePrefix()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QList<int>, underlined);

    // ResolvePrefix returns the shown text together with the underlined indexes.
    const PrefixedText result = ResolvePrefix(line);
    QCOMPARE(result.text, shown);
    QCOMPARE(ToList(result.underlined), underlined);
}

void CellPainterTest::elideEnd_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // ElideEnd keeps the longest start of the line that fits together with "...". Text that fits,
    // exactly or with room to spare, comes back whole.
    const QString word = "Постоянная";
    QTest::newRow("fits exactly") << word << Width(word) << word;
    QTest::newRow("wider cell") << word << Width(word) + 40 << word;
    QTest::newRow("cut to the width of Пост...") << word << Width("Пост...") << "Пост...";
    // One pixel short of "Пост..." leaves room only for "Пос...", so the cut moves back a whole
    // letter.
    QTest::newRow("a pixel less cuts a letter more") << word << Width("Пост...") - 1 << "Пос...";
    // At 2 px not even the dots fit, yet "..." is returned rather than an empty string.
    QTest::newRow("no room even for the dots") << word << 2 << "...";
    // Digits and the decimal comma are cut like letters.
    QTest::newRow("digits") << "1,2566370614" << Width("1,256...") << "1,256...";
}

void CellPainterTest::elideEnd()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, expected);

    // ElideEnd takes metrics rather than a font, so the caller decides which font measures the
    // line.
    QCOMPARE(ElideEnd(line, QFontMetrics(TestFont()), width), expected);
}

void CellPainterTest::layOutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QStringList>("lines");
    // Which line of the cell each drawn line sits on, counted from its top.
    QTest::addColumn<QList<int>>("lineNumbers");
    QTest::addColumn<QList<QList<int>>>("underlined");

    // LayOutText splits on line feeds and does not wrap. A trailing feed adds no line, and a text
    // of only feeds gives none.
    QTest::newRow("one line") << "ab" << 100 << QStringList{"ab"} << QList<int>{0}
                              << QList<QList<int>>{{}};
    QTest::newRow("trailing line feed") << "ab\n" << 100 << QStringList{"ab"} << QList<int>{0}
                                        << QList<QList<int>>{{}};
    QTest::newRow("empty line keeps its place") << "ab\n\ncd" << 100 << QStringList{"ab", "cd"}
                                                << QList<int>{0, 2} << QList<QList<int>>{{}, {}};
    QTest::newRow("only line feeds") << "\n\n" << 100 << QStringList{} << QList<int>{}
                                     << QList<QList<int>>{};
    // Each line is elided on its own: the first is cut to the width of "Пост...", and the short
    // second line stays whole.
    QTest::newRow("no word wrap, each line cut alone")
        << "Постоянная Планка\nab" << Width("Пост...") << QStringList{"Пост...", "ab"}
        << QList<int>{0, 1} << QList<QList<int>>{{}, {}};
    // The tab comes out as a single space.
    QTest::newRow("tab is not expanded") << "a\tb" << 100 << QStringList{"a b"} << QList<int>{0}
                                         << QList<QList<int>>{{}};
    // Ampersands are resolved per line, so the mark on x is index 0 of the second line.
    QTest::newRow("ampersands per line") << "A&&B\n&x" << 100 << QStringList{"A&B", "x"}
                                         << QList<int>{0, 1} << QList<QList<int>>{{}, {0}};
    // The & before i lies in the part that is cut away, so its mark is dropped with it.
    QTest::newRow("mark cut off with the end") << "abcdefgh&ij" << Width("abc...")
                                               << QStringList{"abc..."} << QList<int>{0}
                                               << QList<QList<int>>{{}};
}

void CellPainterTest::layOutText()
{
    QFETCH(QString, text);
    QFETCH(int, cellWidth);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, lineNumbers);
    QFETCH(QList<QList<int>>, underlined);

    // The cell is offset from the origin, so every position is checked relative to the cell rather
    // than to zero.
    const QRect cell(10, 20, cellWidth, 24);
    const int lineHeight = QFontMetrics(TestFont()).height();
    const std::vector<TextLine> laidOut = LayOutText(text, TestFont(), Qt::AlignHCenter, cell);

    QStringList texts;
    QList<int> numbers;
    QList<QList<int>> marks;
    for (const TextLine &line : laidOut) {
        texts << line.text;
        marks << ToList(line.underlined);
        // A line's top must lie a whole number of line heights below the cell top, and the
        // quotient is its line number. With a line height of 14, for example, a top at 48 gives
        // (48 - 20) / 14 = 2.
        QCOMPARE((line.rect.top() - cell.top()) % lineHeight, 0);
        numbers << (line.rect.top() - cell.top()) / lineHeight;
        // Every line spans the full cell width and one line height, and carries the asked
        // alignment and font unchanged.
        QCOMPARE(line.rect.left(), cell.left());
        QCOMPARE(line.rect.width(), cell.width());
        QCOMPARE(line.rect.height(), lineHeight);
        QCOMPARE(line.alignment, Qt::AlignHCenter);
        QCOMPARE(line.font, TestFont());
    }
    QCOMPARE(texts, lines);
    QCOMPARE(numbers, lineNumbers);
    QCOMPARE(marks, underlined);
}

void CellPainterTest::layOutCell_data()
{
    QTest::addColumn<GridVariant>("variant");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Qt::Alignment>("alignment");

    // The two grid variants differ in their heading texts and in which entries are bold.
    const auto physical = GridVariant::PhysicalValues;
    const auto si = GridVariant::Si;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;
    const QString sans = "MS Sans Serif";
    const QString symbols = "Chemical_set";

    // Row 0 is the heading. The text passed is empty, and the heading comes from the variant and
    // the column, drawn bold and centred at 12 px.
    QTest::newRow("physical heading 0") << physical << 0 << 0 << false << QString() << kSilverRgb
                                        << "Наименование" << sans << 12 << true << centre;
    // In the physical variant, column 1 has no heading of its own and repeats the heading of
    // column 0.
    QTest::newRow("physical heading 1 repeats 0") << physical << 1 << 0 << false << QString()
                                                  << kSilverRgb << "Наименование" << sans << 12
                                                  << true << centre;
    QTest::newRow("physical heading 2") << physical << 2 << 0 << false << QString() << kSilverRgb
                                        << "Обозначение" << sans << 12 << true << centre;
    QTest::newRow("physical heading 3") << physical << 3 << 0 << false << QString() << kSilverRgb
                                        << "Величина" << sans << 12 << true << centre;
    QTest::newRow("physical heading 4") << physical << 4 << 0 << false << QString() << kSilverRgb
                                        << "Размер." << sans << 12 << true << centre;
    // A heading ignores the selected flag and keeps the silver background.
    QTest::newRow("heading flagged selected stays silver")
        << physical << 0 << 0 << true << QString() << kSilverRgb << "Наименование" << sans << 12
        << true << centre;
    QTest::newRow("si heading 0") << si << 0 << 0 << false << QString() << kSilverRgb
                                  << "Наименование" << sans << 12 << true << centre;
    QTest::newRow("si heading 1") << si << 1 << 0 << false << QString() << kSilverRgb
                                  << "Единица измерения" << sans << 12 << true << centre;
    QTest::newRow("si heading 2") << si << 2 << 0 << false << QString() << kSilverRgb
                                  << "Обозначение" << sans << 12 << true << centre;
    QTest::newRow("si heading 3") << si << 3 << 0 << false << QString() << kSilverRgb
                                  << "Величина" << sans << 12 << true << centre;

    // For entries the trailing line feed is dropped. Columns 0 and 1 are left-aligned plain lines
    // at 12 px, bold only in the physical variant.
    QTest::newRow("physical entry 0") << physical << 0 << 1 << false << "Скорость света\n"
                                      << kWhiteRgb << "Скорость света" << sans << 12 << true << left;
    // Selection, not the row number, decides the light blue background; row 7 stands for any entry
    // row.
    QTest::newRow("physical entry 1 selected") << physical << 1 << 7 << true << "в вакууме\n"
                                               << kLightBlueRgb << "в вакууме" << sans << 12 << true
                                               << left;
    // From column 2 on, entries use the symbol family at 13 px, not bold and centred, in both
    // variants.
    QTest::newRow("physical entry 2") << physical << 2 << 1 << false << "c\n" << kWhiteRgb << "c"
                                      << symbols << 13 << false << centre;
    QTest::newRow("physical entry 4 selected") << physical << 4 << 96 << true << "м/с\n"
                                               << kLightBlueRgb << "м/с" << symbols << 13 << false
                                               << centre;
    QTest::newRow("si entry 0") << si << 0 << 1 << false << "Длина\n" << kWhiteRgb << "Длина" << sans
                                << 12 << false << left;
    QTest::newRow("si entry 1 selected") << si << 1 << 18 << true << "метр\n" << kLightBlueRgb
                                         << "метр" << sans << 12 << false << left;
    QTest::newRow("si entry 3") << si << 3 << 2 << false << "основная\n" << kWhiteRgb << "основная"
                                << symbols << 13 << false << centre;
}

void CellPainterTest::layOutCell()
{
    QFETCH(GridVariant, variant);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, selected);
    QFETCH(QString, text);
    QFETCH(QRgb, background);
    QFETCH(QString, shown);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(Qt::Alignment, alignment);

    const QRect rect(50, 70, 300, 23);
    const CellPicture picture = LayOutCell(rect, col, row, selected, text, variant);

    QCOMPARE(picture.background.rgb(), background);
    // Entry rows from column 2 on take the symbol path; every other cell, headings included, takes
    // the plain-line path.
    if (row > 0 && col >= 2) {
        // Through the character map: placed pieces, no plain lines.
        QVERIFY(picture.lines.empty());
        QCOMPARE(picture.symbols.size(), size_t(1));
        const SymbolPiece &piece = picture.symbols.front();
        QCOMPARE(piece.text, shown);
        QCOMPARE(piece.font.families(), FontFamilies(family));
        QCOMPARE(piece.font.pixelSize(), pixelSize);
        QCOMPARE(piece.font.bold(), bold);
        // The symbol path centres its piece, so the row's alignment column must say so.
        QCOMPARE(alignment, Qt::AlignHCenter);
        const int width = QFontMetrics(piece.font).horizontalAdvance(piece.text);
        // The single piece is centred: x = left + (width - textWidth) / 2. A 40 px piece in the
        // 300 px cell at 50, for example, gives 50 + 130 = 180. Its baseline lies one ascent below
        // the cell top.
        QCOMPARE(piece.baseline.x(), rect.left() + (rect.width() - width) / 2);
        QCOMPARE(piece.baseline.y(), rect.top() + QFontMetrics(piece.font).ascent());
        return;
    }
    // Plain path: exactly one line, starting at the cell's top-left corner.
    QVERIFY(picture.symbols.empty());
    QCOMPARE(picture.lines.size(), size_t(1));
    const TextLine &line = picture.lines.front();
    QCOMPARE(line.text, shown);
    QCOMPARE(line.font.families(), FontFamilies(family));
    QCOMPARE(line.font.pixelSize(), pixelSize);
    QCOMPARE(line.font.bold(), bold);
    QCOMPARE(line.alignment, alignment);
    QCOMPARE(line.rect.topLeft(), rect.topLeft());
}

// Too wide for their cells: values keep their power of ten, units narrow,
// everything else is cut at the end.
void CellPainterTest::fitsByColumn_data()
{
    QTest::addColumn<GridVariant>("variant");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");

    // The symbol family at 13 px for normal text and at 9 px for indices.
    QFont normal("Chemical_set");
    normal.setPixelSize(13);
    QFont index = normal;
    index.setPixelSize(9);
    const auto width = [](const QFont &font, const QString &text) {
        return QFontMetrics(font).horizontalAdvance(text);
    };
    const auto physical = GridVariant::PhysicalValues;
    const auto si = GridVariant::Si;
    const QString value = "5,29177210544(82)·10^-11\n";
    // This is the exact width of the expected result, so the mantissa keeps "5,29" and the
    // exponent –11 is drawn whole as an index.
    const int valueWidth = width(normal, "5,29...·10") + width(index, "–11");
    const QString unit = "Дж·моль^-1·К^-1\n";
    // Ninety percent of the unit's natural width is too narrow to draw it as it is. The expected
    // text still stays whole, because the unit is narrowed rather than cut.
    const int unitWidth = (width(normal, "Дж·моль·К") + width(index, "–1–1")) * 9 / 10;

    // In the physical grid, column 3 cuts values but keeps the power, column 4 narrows units, and
    // column 2 cuts at the end.
    QTest::newRow("physical value") << physical << 3 << value << valueWidth << "5,29...·10–11";
    QTest::newRow("physical unit") << physical << 4 << unit << unitWidth << "Дж·моль–1·К–1";
    QTest::newRow("physical symbol") << physical << 2 << value << width(normal, "5,2917...")
                                     << "5,2917...";
    // A unit in column 2 is cut at the end instead of being narrowed.
    QTest::newRow("physical unit as a symbol") << physical << 2 << unit << unitWidth << "Дж·моль–1...";
    // In the SI grid, column 3 narrows the unit and column 2 cuts at the end.
    QTest::newRow("si unit") << si << 3 << unit << unitWidth << "Дж·моль–1·К–1";
    QTest::newRow("si value as a symbol") << si << 2 << value << width(normal, "5,2917...")
                                          << "5,2917...";
}

void CellPainterTest::fitsByColumn()
{
    QFETCH(GridVariant, variant);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, shown);

    QString drawn;
    // The pieces of an entry row (row 1, not selected) are joined by their text alone; positions
    // and sizes are left to the symbol tests.
    for (const SymbolPiece &piece : LayOutCell({0, 0, width, 23}, col, 1, false, text, variant).symbols)
        drawn += piece.text;
    QCOMPARE(drawn, shown);
}

QTEST_MAIN(CellPainterTest)
#include "tst_cell_painter.moc"
