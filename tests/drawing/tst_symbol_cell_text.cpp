// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"
#include "drawing/SymbolCellText.h"
#include "tables/ValueNotation.h"
#include "tests/support/tables/TableFixtures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <map>

using namespace velmora;

namespace {

// The symbol family at a given pixel size. Normal pieces are drawn at 13 px and indices at 9 px,
// as layOut checks.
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

// The piece is measured with its own font, so an index or a narrowed piece counts at its drawn
// size.
int Width(const SymbolPiece &piece)
{
    return QFontMetrics(piece.font).horizontalAdvance(piece.text);
}

// Normal pieces get no marker. The return after the switch also covers any value outside the
// three.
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

// At 300 px, the rows given this width are not cut.
const QRect kWideCell(10, 20, 300, 24);

// The pieces of one line as the layOut rows describe them.
QString DescribeLine(const std::vector<SymbolPiece> &pieces)
{
    QStringList described;
    for (const SymbolPiece &piece : pieces) {
        // The isolate field is tested for presence; a piece drawn as an isolate of its own is
        // wrapped in ⟨ and ⟩.
        const QString text = piece.isolate ? u'⟨' + piece.text + u'⟩' : piece.text;
        described << Marker(piece.position) + text;
    }
    return described.join(u'|');
}

// Ink of `pieces` drawn black on white in an image `width` wide.
QImage Render(const std::vector<SymbolPiece> &pieces, int width)
{
    // The image is 24 px high like the cells, and RGB32 lets pixel() compare directly with qRgb
    // values.
    QImage image(width, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    DrawSymbolPieces(painter, pieces);
    return image;
}

// The smallest rectangle holding all ink.
QRect InkBox(const QImage &image)
{
    // A null rectangle grows by union with each ink pixel; an image without ink leaves it null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The rightmost column with ink; -1 for none.
int RightmostInk(const QImage &image)
{
    // Columns are scanned from the right, so the first column with ink found is the rightmost one.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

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
    void keepsThePowerOfTen_data();
    void keepsThePowerOfTen();
    void cutKeepsTheMagnitude_data();
    void cutKeepsTheMagnitude();
    void narrowsAUnit_data();
    void narrowsAUnit();
    void flushLeft();
    void isolates_data();
    void isolates();
};

void SymbolCellTextTest::layOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("drawn");

    const int wide = kWideCell.width();
    // ^ opens a superscript and _ a subscript. The index ends at a space or a ·, while / stays
    // inside it. A trailing line feed adds no line.
    QTest::newRow("value with exponent") << "6,62607015·10^-34\n" << wide << "6,62607015·10|^–34";
    QTest::newRow("positive exponent") << "1,416784·10^32" << wide << "1,416784·10|^32";
    QTest::newRow("m_e") << "m_e" << wide << "m|_e";
    // Some letters are replaced for drawing, as the rows for ћ, Џ and µ show.
    QTest::newRow("ћ_0 Greek subscripted") << "ћ_0" << wide << "ε|_0";
    QTest::newRow("R_Џ Greek index") << "R_Џ" << wide << "R|_∞";
    QTest::newRow("µ micro as mu") << "µ_0" << wide << "μ|_0";
    QTest::newRow("dimension") << "м^3·кг^-1·с^-2\n" << wide << "м|^3|·кг|^–1|·с|^–2";
    QTest::newRow("both kinds") << "m_e c^2" << wide << "m|_e| c|^2";
    QTest::newRow("fraction exponent") << "2^1/2" << wide << "2|^1/2";
    // A caret with nothing after it is drawn as a plain character.
    QTest::newRow("bare caret stays") << "x^" << wide << "x^";
    // A minus becomes the dash only inside an index; elsewhere the hyphen stays.
    QTest::newRow("plain hyphen outside indices") << "-2,00231930436092" << wide
                                                  << "-2,00231930436092";
    QTest::newRow("tab drawn as space") << "a\tb^2" << wide << "a b|^2";
    QTest::newRow("two lines") << "a^2\nb_1" << wide << "a|^2\nb|_1";
    QTest::newRow("empty line keeps its place") << "a\n\nb_1" << wide << "a\n\nb|_1";
    QTest::newRow("only line feeds") << "\n\n" << wide << "";

    // From here on the width is that of the expected result, so each row states exactly what fits.
    QTest::newRow("just fits") << "6,62607015·10^-34" << Normal("6,62607015·10") + Index("–34")
                               << "6,62607015·10|^–34";
    QTest::newRow("cut in the mantissa") << "6,62607015·10^-34" << Normal("6,62607015·...")
                                         << "6,62607015·...";
    // "..." takes the room of two index digits: only a long exponent is cut inside.
    QTest::newRow("cut in the exponent")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–12") + Normal("...")
        << "1,5·10|^–12|...";
    // One pixel short, the last exponent digit goes as well.
    QTest::newRow("a pixel less cuts a digit more")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–12") + Normal("...") - 1
        << "1,5·10|^–1|...";
    // If not even the first index character fits before the dots, the whole index is dropped and
    // the dots follow the base.
    QTest::newRow("no room for the first index character")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–") + Normal("...") - 1
        << "1,5·10...";
    QTest::newRow("1,602·10^-19 to 1,602...") << "1,602·10^-19" << Normal("1,602...")
                                              << "1,602...";
    QTest::newRow("10^-123456 to 10, dash, dots")
        << "10^-123456" << Normal("10") + Index("–") + Normal("...") << "10|^–|...";
    // A subscript is cut the same way: "ee" keeps one e.
    QTest::newRow("cut in a subscript") << "m_ee c^2" << Normal("m") + Index("e") + Normal("...")
                                        << "m|_e|...";
    QTest::newRow("cut after a dimension index")
        << "м^3·кг^-1·с^-2" << Normal("м") + Index("3") + Normal("·кг") + Index("–1") + Normal("...")
        << "м|^3|·кг|^–1|...";
    QTest::newRow("each line cut alone") << "Постоянная^2\nab" << Normal("Пост...")
                                         << "Пост...\nab";
    // Below the width of "..." only the dots are drawn, and they stick out of the cell.
    QTest::newRow("no room even for the dots") << "10^-19" << Normal("...") - 1 << "...";
}

void SymbolCellTextTest::layOut()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, drawn);

    // Only the width varies; left, top and height stay those of kWideCell.
    const QRect cell(kWideCell.left(), kWideCell.top(), width, kWideCell.height());
    const QFontMetrics normal(SymbolFont(13));
    const int ascent = normal.ascent();
    const std::vector<SymbolPiece> pieces = LayOutSymbolText(text, cell);

    QString described;
    std::map<int, std::vector<SymbolPiece>> lines;
    int lastLine = 0;
    for (const SymbolPiece &piece : pieces) {
        QCOMPARE(piece.font.families(), FontFamilies("Chemical_set"));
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

    // On each line the pieces must follow one another without gaps, the line must be centred to
    // within a pixel, and trailing dots must be normal text.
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
    // Each piece carries its own marks, counted in its own text: after the index, b&c gives the
    // piece "bc" with a mark at 1.
    QTest::newRow("mark after an index") << "a^2b&c" << wide << QStringList{"a", "2", "bc"}
                                         << QList<QList<int>>{{}, {}, {1}};
    // The mark on с at index 2 survives the cut to "Пост...". In the next row the mark on о at
    // index 4 falls in the cut part and is dropped.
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


// KeepPowerOfTen cuts the mantissa but keeps ·10 and its exponent. Once any digit is cut, the
// uncertainty in parentheses goes too.
void SymbolCellTextTest::keepsThePowerOfTen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("drawn");

    const int wide = kWideCell.width();
    QTest::newRow("fits") << "6,67430(15)·10^-11\n" << wide << "6,67430(15)·10|^–11";
    QTest::newRow("cut mantissa") << "5,29177210544(82)·10^-11"
                                  << Normal("5,2917721...·10") + Index("–11")
                                  << "5,2917721...·10|^–11";
    QTest::newRow("a pixel less cuts a digit more")
        << "5,29177210544(82)·10^-11" << Normal("5,2917721...·10") + Index("–11") - 1
        << "5,291772...·10|^–11";
    QTest::newRow("negative, no power") << "-2,00231930436092(36)" << Normal("-2,0023193...")
                                        << "-2,0023193...";
    QTest::newRow("no power") << "137,035999177(21)" << Normal("137,0359...") << "137,0359...";
    // Every digit would fit, the uncertainty not: it goes, and says so.
    QTest::newRow("uncertainty goes with the cut")
        << "6,67430(15)·10^-11" << Normal("6,67430...·10") + Index("–11")
        << "6,67430...·10|^–11";
    // An E exponent does not become an index: it stays plain text and is kept after the dots.
    QTest::newRow("E exponent stays plain") << "6,67430(15)E-11" << Normal("6,674...E-11")
                                            << "6,674...E-11";
    QTest::newRow("positive power") << "1,416784(16)·10^32" << Normal("1,41...·10") + Index("32")
                                    << "1,41...·10|^32";
    // Superscript digits written into the text are kept as normal text after the dots.
    QTest::newRow("superscript digits written in") << "1,23456789·10⁻¹¹"
                                                   << Normal("1,2...·10⁻¹¹") << "1,2...·10⁻¹¹";
    // When the cut falls just after 7, its decimal comma goes as well.
    QTest::newRow("never ends on the decimal mark") << "7,12·10^-3"
                                                    << Normal("7,...·10") + Index("–3")
                                                    << "7...·10|^–3";
    // Cut as written, a value keeps at least its first significant digit. Otherwise, or when the
    // integer part itself would be cut, it is rewritten as d,ddd·10^n; 0,00051099895, for example,
    // becomes 5...·10^–4.
    QTest::newRow("one significant digit stays") << "0,00051099895(16)"
                                                 << Normal("0,0005...") << "0,0005...";
    // Cut as written the first significant digit would go: the power-of-ten form.
    QTest::newRow("less than one significant digit: power of ten")
        << "0,00051099895(16)" << Normal("5...·10") + Index("–4") << "5...·10|^–4";
    QTest::newRow("integer without a power, fits") << "9460730472580800" << wide
                                                   << "9460730472580800";
    // Sixteen digits with none after a decimal mark give the exponent 15.
    QTest::newRow("integer without a power: power of ten")
        << "9460730472580800" << Normal("9,4607304...·10") + Index("15") << "9,4607304...·10|^15";
    QTest::newRow("negative integer: power of ten")
        << "-123456789012" << Normal("-1,23...·10") + Index("11") << "-1,23...·10|^11";
    QTest::newRow("far below one: power of ten")
        << "0,000000000012345678" << Normal("1,2345...·10") + Index("–11") << "1,2345...·10|^–11";
    QTest::newRow("long integer part kept as written")
        << "10973731,568157(12)" << Normal("10973731,5...") << "10973731,5...";
    QTest::newRow("long integer part that would be cut: power of ten")
        << "10973731,568157(12)" << Normal("1,097...·10") + Index("7") << "1,097...·10|^7";
    // Digit groups separated by spaces are read as one number.
    QTest::newRow("digit groups: power of ten")
        << "149 597 870 700" << Normal("1,4959...·10") + Index("11") << "1,4959...·10|^11";
    // When the power itself is too wide, or the text is a bare power or holds a word, the line is
    // cut at the end as usual.
    QTest::newRow("power too wide: cut at the end")
        << "1,5·10^-123456" << Normal("1,5·10") + Index("–12") + Normal("...")
        << "1,5·10|^–12|...";
    QTest::newRow("bare power: cut at the end") << "10^-123456"
                                                << Normal("10") + Index("–") + Normal("...")
                                                << "10|^–|...";
    QTest::newRow("no number: cut at the end") << "Постоянная" << Normal("Пост...") << "Пост...";
    QTest::newRow("value with a word: cut at the end") << "1361 Вт·м^-2" << Normal("1361 Вт...")
                                                       << "1361 Вт...";
}

void SymbolCellTextTest::keepsThePowerOfTen()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, drawn);

    const QRect cell(0, 0, width, 24);
    const std::vector<SymbolPiece> pieces = LayOutSymbolText(text, cell, SymbolFit::KeepPowerOfTen);
    QCOMPARE(DescribeLine(pieces), drawn);
    for (const SymbolPiece &piece : pieces)
        QCOMPARE(piece.font.pixelSize(), piece.position == SymbolRun::Normal ? 13 : 9);

    // Drawn, the cut is what its text shows when it fits, and it fits. (An
    // index cut at the end has no markup of its own to compare with.)
    if (drawn.contains("|..."))
        return;
    // Rows whose cut ends inside an index have returned above, since no markup reproduces such a
    // cut. For the rest, the description is turned back into markup with the dashes turned back
    // into hyphens, then laid out 40 px wider so it is not cut. Cropped to their ink, the two
    // pictures must match pixel for pixel.
    QString shown = drawn;
    shown.replace("|^", "^").replace("|_", "_").replace("–", "-");
    const QImage cut = Render(pieces, width + 40);
    const QImage expected = Render(LayOutSymbolText(shown, QRect(0, 0, width + 40, 24)), width + 40);
    QCOMPARE(cut.copy(InkBox(cut)), expected.copy(InkBox(expected)));
    // The cut, drawn at its own width, also leaves no ink past the cell.
    QVERIFY(RightmostInk(cut) < width);
}

void SymbolCellTextTest::cutKeepsTheMagnitude_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    const char *values[] = {
        "9460730472580800",      "0,000000000012345678", "-0,000000000012345678",
        "10973731,568157(12)",   "149 597 870 700",      "25812,80745",
        "137,035999177(21)",     "0,51099895069(16)",    "3,1415926535897932385",
        "-2,00231930436092(36)", "1875,61294500(58)",    "123456789012345678901234567890",
        "0,00051099895(16)",     "0,0000000000000000001", "42,577478461(18)",
    };
    // the main grid's value column is 102 px inside its lines
    for (const char *value : values) {
        // Each value is tried at a narrow, the main and a wide column width.
        for (int width : {80, 102, 160}) {
            const QByteArray tag = QByteArray(value) + " in " + QByteArray::number(width) + " px";
            QTest::newRow(tag.constData()) << QString::fromUtf8(value) << width;
        }
    }
}

// However narrow the column, what is drawn reads as a number of the same
// order and first significant digit: the integer part keeps its length.
void SymbolCellTextTest::cutKeepsTheMagnitude()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    const std::vector<SymbolPiece> pieces =
        LayOutSymbolText(value, QRect(0, 0, width, 24), SymbolFit::KeepPowerOfTen);
    QString drawn;
    for (const SymbolPiece &piece : pieces) {
        QVERIFY(piece.position != SymbolRun::Subscript);
        // Superscripts are written back as ^ with a hyphen, so the drawn text reads as a number
        // again; a value never yields a subscript.
        drawn += piece.position == SymbolRun::Superscript
                     ? u'^' + QString(piece.text).replace(u'\u2013', u'-')
                     : piece.text;
    }
    QVERIFY2(RightmostInk(Render(pieces, width + 40)) < width, qPrintable(drawn));
    // With the dots removed, the drawn text must still give a number through PlainNumber, with .
    // as the decimal mark.
    const QString number = PlainNumber(QString(drawn).remove(QStringLiteral("...")), u'.');
    QVERIFY2(!number.isEmpty(), qPrintable(drawn));
    // the first significant digit and its place, as "d e"
    const auto magnitude = [](const QString &plain) {
        const qsizetype e = plain.indexOf(u'E');
        QString mantissa = plain.left(e < 0 ? plain.size() : e);
        const int power = e < 0 ? 0 : plain.mid(e + 1).toInt();
        mantissa.remove(u'-');
        qsizetype point = mantissa.indexOf(u'.');
        if (point < 0)
            point = mantissa.size();
        const QString digits = mantissa.left(point) + mantissa.mid(point + 1);
        qsizetype first = 0;
        while (first < digits.size() && digits[first] == u'0')
            ++first;
        // The place is counted from the first significant digit. For "0.000512", point is 1, the
        // digits are 0000512 and first is 4, giving "5 -4". For "9460730472580800", point is 16
        // and first is 0, giving "9 15".
        return QStringLiteral("%1 %2").arg(digits.mid(first, 1)).arg(power + point - first - 1);
    };
    // Order and first digit must match those of the full value, and the sign must survive.
    QCOMPARE(magnitude(number), magnitude(PlainNumber(value, u'.')));
    QCOMPARE(number.startsWith(u'-'), value.startsWith(u'-'));
}

void SymbolCellTextTest::narrowsAUnit_data()
{
    QTest::addColumn<QString>("text");
    // Width of the cell against that of the whole line drawn normally, in %.
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("whole");

    const QString unit = "Дж·моль^-1·К^-1";
    QTest::newRow("fits") << unit << 100 << true;
    QTest::newRow("a little too wide: narrower") << unit << 95 << true;
    QTest::newRow("as narrow as it goes") << unit << 86 << true;
    QTest::newRow("narrower and smaller") << unit << 75 << true;
    QTest::newRow("much smaller") << unit << 65 << true;
    QTest::newRow("too wide even so: cut at the end") << unit << 40 << false;
    QTest::newRow("a second line narrowed alone") << "м\n" + unit << 90 << true;
}

void SymbolCellTextTest::narrowsAUnit()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    QFETCH(bool, whole);

    // Only the last line may be too wide. Its natural width, laid out in the wide cell, times the
    // row's percent gives the cell width.
    const QString last = text.section('\n', -1);
    const std::vector<SymbolPiece> natural = LayOutSymbolText(last, kWideCell);
    int naturalWidth = 0;
    for (const SymbolPiece &piece : natural)
        naturalWidth += Width(piece);
    const int width = naturalWidth * percent / 100;
    // 48 px leaves room for two lines.
    const QRect cell(0, 0, width, 48);
    std::vector<SymbolPiece> pieces = LayOutSymbolText(text, cell, SymbolFit::Narrower);
    // Only the last line is too wide.
    const QFontMetrics metrics(SymbolFont(13));
    const auto lineOf = [&](const SymbolPiece &piece) {
        // Adding half a line height before dividing rounds to the nearest line, since index pieces
        // are shifted off the normal baseline.
        return (piece.baseline.y() - metrics.ascent() + metrics.height() / 2) / metrics.height();
    };
    const int lastLine = int(text.count('\n'));
    std::erase_if(pieces, [&](const SymbolPiece &piece) { return lineOf(piece) != lastLine; });

    QStringList texts;
    int total = 0;
    for (const SymbolPiece &piece : pieces) {
        texts << piece.text;
        total += Width(piece);
    }
    const QFont normal = pieces.front().font;
    // When the line cannot be narrowed enough, it is cut at the end at the normal 13 px.
    if (!whole) {
        QVERIFY2(texts.join("").endsWith("..."), qPrintable(texts.join("|")));
        QCOMPARE(normal.pixelSize(), 13);
        return;
    }
    QStringList naturalTexts;
    for (const SymbolPiece &piece : natural)
        naturalTexts << piece.text;
    // A narrowed line keeps every piece of its text and fits the cell.
    QCOMPARE(texts, naturalTexts);
    QVERIFY2(total <= width, qPrintable(QString("%1 > %2").arg(total).arg(width)));

    // The widest stretch, then the largest size, that fits; indices keep
    // their size against the text.
    const int stretch = normal.stretch() == 0 ? 100 : normal.stretch();
    QVERIFY(stretch >= 85 && normal.pixelSize() >= 9 && normal.pixelSize() <= 13);
    QVERIFY(normal.pixelSize() == 13 || stretch == 85);
    for (const SymbolPiece &piece : pieces) {
        // Indices scale with the text, rounded: (size * 9 + 6) / 13 gives 9 at 13 px and 8 at 11
        // px.
        const int expected = piece.position == SymbolRun::Normal
                                 ? normal.pixelSize()
                                 : (normal.pixelSize() * 9 + 6) / 13;
        QCOMPARE(piece.font.pixelSize(), expected);
    }
    if (percent >= 100) {
        QCOMPARE(stretch, 100);
        return;
    }
    // The width of the same pieces at a given size and stretch, with the indices scaled as above.
    const auto widthAt = [&](int pixels, int atStretch) {
        int sum = 0;
        for (const SymbolPiece &piece : pieces) {
            QFont font = piece.font;
            font.setPixelSize(piece.position == SymbolRun::Normal ? pixels : (pixels * 9 + 6) / 13);
            font.setStretch(atStretch);
            sum += QFontMetrics(font).horizontalAdvance(piece.text);
        }
        return sum;
    };
    // The chosen setting must be the largest that fits: one pixel more at stretch 85, or one
    // stretch step more at 13 px, would no longer fit.
    if (normal.pixelSize() < 13)
        QVERIFY(widthAt(normal.pixelSize() + 1, 85) > width);
    else
        QVERIFY(widthAt(13, stretch + 1) > width);

    // Drawn, the narrowed line stays inside its cell.
    QVERIFY(RightmostInk(Render(pieces, width + 40)) < width);
}

void SymbolCellTextTest::flushLeft()
{
    const std::vector<SymbolPiece> pieces =
        LayOutSymbolText("G = 6,67430(15)·10^-11", kWideCell, SymbolFit::EndEllipsis, Qt::AlignLeft);
    // With Qt::AlignLeft the first piece starts at the cell's left edge rather than being centred.
    QCOMPARE(pieces.front().baseline.x(), kWideCell.left());
    QCOMPARE(DescribeLine(pieces), QString("G = 6,67430(15)·10|^–11"));
}

// As the panel under the main table lays out its entry line, each cell
// between isolates (⟨ and ⟩ in the rows). In the drawn pieces, ⟨ and ⟩
// stand around a piece drawn as an isolate of its own.
void SymbolCellTextTest::isolates_data()
{
    QTest::addColumn<QString>("text");
    // The same line without any direction control.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("drawn");

    // U+202E is a right-to-left override and U+202B a right-to-left embedding; each must stay
    // within its own piece.
    QTest::newRow("override in the symbol")
        << "⟨G\u202E⟩ = ⟨6,67430(15)·10^-11⟩ ⟨м^3·кг^-1·с^-2⟩"
        << "G = 6,67430(15)·10^-11 м^3·кг^-1·с^-2"
        << "⟨G\u202E⟩| = |⟨6,67430(15)·10⟩|^⟨–11⟩| |⟨м⟩|^⟨3⟩|⟨·кг⟩|^⟨–1⟩|⟨·с⟩|^⟨–2⟩";
    QTest::newRow("override after a superscript in the symbol")
        << "⟨x^2\u202E⟩ = ⟨5⟩" << "x^2 = 5" << "⟨x⟩|^⟨2⟩|⟨\u202E⟩| = |⟨5⟩";
    QTest::newRow("embedding after a subscript in the symbol")
        << "⟨m_e\u202B⟩ = ⟨9,109⟩" << "m_e = 9,109" << "⟨m⟩|_⟨e⟩|⟨\u202B⟩| = |⟨9,109⟩";
    // A nested isolate is not split into pieces: its U+2068 and U+2069 stay inside the piece's
    // text.
    QTest::newRow("isolate within an isolate keeps its marks")
        << "⟨a⟨b\u202E⟩c⟩ = 1" << "abc = 1" << "⟨a\u2068b\u202E\u2069c⟩| = 1";
}

void SymbolCellTextTest::isolates()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, drawn);

    const QRect panel(0, 0, 500, 24);
    const auto layOut = [&panel](const QString &line) {
        return LayOutSymbolText(line, panel, SymbolFit::EndEllipsis, Qt::AlignLeft);
    };
    // Isolates turns the ⟨ ⟩ markup into the line the panel lays out; it uses the marks U+2068 and
    // U+2069, as the removal below shows.
    const std::vector<SymbolPiece> pieces = layOut(Isolates(text));
    QCOMPARE(DescribeLine(pieces), drawn);
    // No mark is handed to the painter, which has no font to draw it with.
    for (const SymbolPiece &piece : pieces)
        QVERIFY(!piece.text.startsWith(u'\u2068') && !piece.text.endsWith(u'\u2069'));

    // The isolates take no room and draw nothing: the line looks exactly as
    // the same pieces without any control, the override kept within its cell.
    std::vector<SymbolPiece> uncontrolled = pieces;
    // Removing every embedding, override and isolate control, together with the isolate field,
    // shows the line as it looks without direction control.
    for (SymbolPiece &piece : uncontrolled) {
        piece.text.remove(QRegularExpression(QStringLiteral("[\u202A-\u202E\u2066-\u2069]")));
        piece.isolate.reset();
    }
    const QImage expected = Render(uncontrolled, panel.width());
    // The controls take no room and draw nothing, so both pictures are identical.
    QCOMPARE(Render(pieces, panel.width()), expected);
    // The ink also covers the same box as the plain line without any markup.
    QCOMPARE(InkBox(expected), InkBox(Render(layOut(plain), panel.width())));
    // Without the isolates the override reaches the next cell, and the
    // picture shows it.
    QString bare = Isolates(text);
    bare.remove(u'\u2068').remove(u'\u2069');
    // Without the isolate marks the override reaches past its cell, and the picture changes.
    QVERIFY(Render(layOut(bare), panel.width()) != expected);
}

QTEST_MAIN(SymbolCellTextTest)
#include "tst_symbol_cell_text.moc"
