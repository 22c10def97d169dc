#include "tables/SymbolCellText.h"

#include <QFontMetrics>
#include <QtTest>

#include <map>

using namespace velmora;

namespace {

QFont SymbolFont(int pixels)
{
    QFont font(QStringLiteral("Chemical_set"));
    font.setPixelSize(pixels);
    return font;
}

// Widths in the normal font and in the index font.
int Normal(const QString &text)
{
    return QFontMetrics(SymbolFont(13)).horizontalAdvance(text);
}

int Index(const QString &text)
{
    return QFontMetrics(SymbolFont(9)).horizontalAdvance(text);
}

int Width(const SymbolPiece &piece)
{
    return QFontMetrics(piece.font).horizontalAdvance(piece.text);
}

QString Marker(SymbolRun::Position position)
{
    switch (position) {
    case SymbolRun::Superscript:
        return QStringLiteral("^");
    case SymbolRun::Subscript:
        return QStringLiteral("_");
    case SymbolRun::Normal:
        break;
    }
    return {};
}

QList<int> ToList(const std::vector<int> &indexes)
{
    return QList<int>(indexes.begin(), indexes.end());
}

const QRect kWideCell(10, 20, 300, 24);

} // namespace

// Pieces are described as one string: "|" between pieces of a line, a line
// feed between lines, "^" or "_" before a superscript or subscript piece.
// Signs in indices are drawn as the dash "–" (U+2013), not as "-".
class SymbolCellTextTest : public QObject
{
    Q_OBJECT

private slots:
    void layOut_data();
    void layOut();
    void ampersands_data();
    void ampersands();
};

void SymbolCellTextTest::layOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("drawn");

    const int wide = kWideCell.width();
    QTest::newRow("value with exponent") << "6,62607015·10^-34\n" << wide << "6,62607015·10|^–34";
    QTest::newRow("positive exponent") << "1,416784·10^32" << wide << "1,416784·10|^32";
    QTest::newRow("m_e") << "m_e" << wide << "m|_e";
    QTest::newRow("ћ_0 Greek subscripted") << "ћ_0" << wide << "ε|_0";
    QTest::newRow("R_Џ Greek index") << "R_Џ" << wide << "R|_∞";
    QTest::newRow("µ micro as mu") << "µ_0" << wide << "μ|_0";
    QTest::newRow("dimension") << "м^3·кг^-1·с^-2\n" << wide << "м|^3|·кг|^–1|·с|^–2";
    QTest::newRow("both kinds") << "m_e c^2" << wide << "m|_e| c|^2";
    QTest::newRow("fraction exponent") << "2^1/2" << wide << "2|^1/2";
    QTest::newRow("bare caret stays") << "x^" << wide << "x^";
    QTest::newRow("plain hyphen outside indices") << "-2,00231930436092" << wide
                                                  << "-2,00231930436092";
    QTest::newRow("tab drawn as space") << "a\tb^2" << wide << "a b|^2";
    QTest::newRow("two lines") << "a^2\nb_1" << wide << "a|^2\nb|_1";
    QTest::newRow("empty line keeps its place") << "a\n\nb_1" << wide << "a\n\nb|_1";
    QTest::newRow("only line feeds") << "\n\n" << wide << "";

    QTest::newRow("just fits") << "6,62607015·10^-34" << Normal("6,62607015·10") + Index("–34")
                               << "6,62607015·10|^–34";
    QTest::newRow("cut in the mantissa") << "6,62607015·10^-34" << Normal("6,62607015·...")
                                         << "6,62607015·...";
    // "..." takes the room of two index digits: only a long exponent is cut inside.
    QTest::newRow("cut in the exponent")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–12") + Normal("...")
        << "1,5·10|^–12|...";
    QTest::newRow("a pixel less cuts a digit more")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–12") + Normal("...") - 1
        << "1,5·10|^–1|...";
    QTest::newRow("no room for the first index character")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–") + Normal("...") - 1
        << "1,5·10...";
    QTest::newRow("1,602·10^-19 to 1,602...") << "1,602·10^-19" << Normal("1,602...")
                                              << "1,602...";
    QTest::newRow("10^-123456 to 10, dash, dots")
        << "10^-123456" << Normal("10") + Index("–") + Normal("...") << "10|^–|...";
    QTest::newRow("cut in a subscript") << "m_ee c^2" << Normal("m") + Index("e") + Normal("...")
                                        << "m|_e|...";
    QTest::newRow("cut after a dimension index")
        << "м^3·кг^-1·с^-2" << Normal("м") + Index("3") + Normal("·кг") + Index("–1") + Normal("...")
        << "м|^3|·кг|^–1|...";
    QTest::newRow("each line cut alone") << "Постоянная^2\nab" << Normal("Пост...")
                                         << "Пост...\nab";
    QTest::newRow("no room even for the dots") << "10^-19" << Normal("...") - 1 << "...";
}

void SymbolCellTextTest::layOut()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, drawn);

    const QRect cell(kWideCell.left(), kWideCell.top(), width, kWideCell.height());
    const QFontMetrics normal(SymbolFont(13));
    const int ascent = normal.ascent();
    const std::vector<SymbolPiece> pieces = LayOutSymbolText(text, cell);

    QString described;
    std::map<int, std::vector<SymbolPiece>> lines;
    int lastLine = 0;
    for (const SymbolPiece &piece : pieces) {
        QCOMPARE(piece.font.family(), QString("Chemical_set"));
        QVERIFY(!piece.font.bold());
        QCOMPARE(piece.font.pixelSize(), piece.position == SymbolRun::Normal ? 13 : 9);
        // Superscripts a third of the ascent above the line's baseline,
        // subscripts a quarter below.
        const int shift = piece.position == SymbolRun::Superscript ? -ascent / 3
                          : piece.position == SymbolRun::Subscript ? ascent / 4
                                                                   : 0;
        const int fromTop = piece.baseline.y() - shift - cell.top() - ascent;
        QCOMPARE(fromTop % normal.height(), 0);
        const int line = fromTop / normal.height();
        if (!described.isEmpty() || line > 0)
            described += line > lastLine ? QString(line - lastLine, u'\n') : QString("|");
        described += Marker(piece.position) + piece.text;
        lastLine = line;
        lines[line].push_back(piece);
    }
    QCOMPARE(described, drawn);

    for (const auto &[line, onLine] : lines) {
        int x = onLine.front().baseline.x();
        for (const SymbolPiece &piece : onLine) {
            QCOMPARE(piece.baseline.x(), x);
            x += Width(piece);
        }
        const int total = x - onLine.front().baseline.x();
        const int leftMargin = onLine.front().baseline.x() - cell.left();
        const int rightMargin = cell.left() + cell.width() - x;
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 1, qPrintable(QString("line %1").arg(line)));
        // Only the bare dots may stick out of a cell too narrow for them.
        QVERIFY2(total <= std::max(width, Normal("...")), qPrintable(QString("line %1").arg(line)));
        if (onLine.back().text.endsWith("..."))
            QCOMPARE(onLine.back().position, SymbolRun::Normal);
    }
}

void SymbolCellTextTest::ampersands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QList<int>>>("underlined");

    const int wide = kWideCell.width();
    QTest::newRow("&& draws one &") << "&&x^2" << wide << QStringList{"&x", "2"}
                                    << QList<QList<int>>{{}, {}};
    QTest::newRow("mark on the base letter") << "&m_e" << wide << QStringList{"m", "e"}
                                             << QList<QList<int>>{{0}, {}};
    QTest::newRow("mark in the subscript") << "m_&e" << wide << QStringList{"m", "e"}
                                           << QList<QList<int>>{{}, {0}};
    QTest::newRow("mark on the exponent") << "10^&2" << wide << QStringList{"10", "2"}
                                          << QList<QList<int>>{{}, {0}};
    QTest::newRow("mark after an index") << "a^2b&c" << wide << QStringList{"a", "2", "bc"}
                                         << QList<QList<int>>{{}, {}, {1}};
    QTest::newRow("mark kept before the cut") << "По&стоянная" << Normal("Пост...")
                                              << QStringList{"Пост..."} << QList<QList<int>>{{2}};
    QTest::newRow("mark cut off with the end") << "Пост&оянная" << Normal("Пост...")
                                               << QStringList{"Пост..."} << QList<QList<int>>{{}};
}

void SymbolCellTextTest::ampersands()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, texts);
    QFETCH(QList<QList<int>>, underlined);

    const QRect cell(0, 0, width, 24);
    QStringList drawnTexts;
    QList<QList<int>> marks;
    for (const SymbolPiece &piece : LayOutSymbolText(text, cell)) {
        drawnTexts << piece.text;
        marks << ToList(piece.underlined);
    }
    QCOMPARE(drawnTexts, texts);
    QCOMPARE(marks, underlined);
}

QTEST_MAIN(SymbolCellTextTest)
#include "tst_symbol_cell_text.moc"
