// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CellPainter.h"
#include "drawing/Fonts.h"
#include "tables/CellText.h"
#include "tables/ColumnWidths.h"
#include "tables/LoadCellTable.h"
#include "tables/SymbolText.h"
#include "tables/ValueNotation.h"
#include "tests/data/DecimalDigits.h"
#include "tests/data/ValueSources.h"
#include "tests/support/tables/TableFixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>

using namespace velmora;

namespace {

const QString kDataDir = QStringLiteral(VELMORA_DATA_DIR);

constexpr int kMainColumns = 5;
constexpr int kSiColumns = 4;
constexpr int kMainEntryRows = 96;
constexpr int kSiEntryRows = 18;
constexpr int kLongestLine = 98;

struct Table
{
    // Past the 96 entry rows too: the data is checked whole.
    RecordingGrid grid{1000};
    int entries = 0;
};

Table LoadTable(const QString &file, int columns)
{
    Table table;
    const LoadedTable loaded = LoadCellTable(table.grid, kDataDir + u'/' + file, columns);
    table.entries = loaded.nextRow - 1;
    return table;
}

QByteArray Tag(const NamedEntry &entry)
{
    QByteArray tag = entry.name;
    if (*entry.refinement)
        tag += QByteArray(" ") + entry.refinement;
    return tag;
}

// A value cell with its uncertainty taken out: "6,67430(15)·10^-11" ->
// "6,67430·10^-11" and "15", in units of the mantissa's last digit.
struct ShownValue
{
    QString number;
    QString uncertainty;
};

ShownValue SplitUncertainty(const QString &value)
{
    static const QRegularExpression parts(QStringLiteral("^(-?[0-9]+(?:,[0-9]+)?)\\(([0-9]+)\\)(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = parts.match(value);
    if (!match.hasMatch())
        return {value, QString()};
    return {match.captured(1) + match.captured(3), match.captured(2)};
}

// "15" on "6,67430·10^-11" is 15 x10^-16.
Decimal Uncertainty(const ShownValue &shown)
{
    const Decimal number = ParseDecimal(PlainNumber(shown.number, u'.'));
    const int lastPlace = number.exponent - int(number.digits.size()) + 1;
    return ParseDecimal(shown.uncertainty + u'e' + QString::number(lastPlace));
}

// The first `count` significant digits of `value`, or nothing when its
// rounding error could change them or rounding there would not cut them.
Decimal LeadingDigits(long double value, int count)
{
    const long double slack = 8 * std::numeric_limits<long double>::epsilon();
    Decimal first;
    QStringList seen;
    for (const long double bound : {value * (1 - slack), value * (1 + slack)}) {
        // glibc prints the binary value exactly, so this cut is exact
        char all[96];
        char rounded[64];
        std::snprintf(all, sizeof all, "%.*Le", count + 30, bound);
        std::snprintf(rounded, sizeof rounded, "%.*Le", count - 1, bound);
        Decimal cut = ParseDecimal(QString::fromLatin1(all));
        cut.digits.truncate(count);
        first = cut;
        seen << DecimalText(cut) << DecimalText(ParseDecimal(QString::fromLatin1(rounded)));
    }
    seen.removeDuplicates();
    return seen.size() == 1 ? first : Decimal();
}

// The lowered runs of a symbol as drawn: "R_eE" -> "eE", "m_p/m_e" -> "p|e".
QString Subscripts(const QString &symbol)
{
    QStringList subscripts;
    for (const SymbolRun &run : SymbolRuns(symbol)) {
        if (run.position == SymbolRun::Subscript)
            subscripts << run.text;
    }
    return subscripts.join(u'|');
}

// The base units' exponents in the order m, kg, s, A, K, mol, cd.
using Dimension = std::array<int, 7>;

const QStringList kBaseSymbols{"м", "кг", "с", "А", "К", "моль", "кд"};

// "м^2·кг·с^-3" -> {2, 1, -3, 0, 0, 0, 0}; false for anything else.
bool ParseBaseExpression(const QString &expression, Dimension &dimension)
{
    static const QRegularExpression factor(QStringLiteral("^(\\w+)(?:\\^(-?[0-9]+))?$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    dimension.fill(0);
    for (const QString &part : expression.split(u'·')) {
        const QRegularExpressionMatch match = factor.match(part);
        const qsizetype base = kBaseSymbols.indexOf(match.captured(1));
        if (!match.hasMatch() || base < 0 || dimension[base] != 0)
            return false;
        dimension[base] = match.hasCaptured(2) ? match.captured(2).toInt() : 1;
    }
    return true;
}

QString DimensionText(const Dimension &dimension)
{
    QStringList exponents;
    for (int exponent : dimension)
        exponents << QString::number(exponent);
    return exponents.join(u' ');
}

bool HasScript(const QString &word, QChar::Script script)
{
    return std::any_of(word.begin(), word.end(), [script](QChar c) {
        return c.isLetter() && c.script() == script;
    });
}

} // namespace

Q_DECLARE_METATYPE(Dimension)

class ShippedDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decimalDigits_data();
    void decimalDigits();
    void uncertaintySplit_data();
    void uncertaintySplit();
    void fileBytes_data();
    void fileBytes();
    void entries_data();
    void entries();
    void wordsAreOneScript_data();
    void wordsAreOneScript();
    void mainValuesAreNumbers();
    void namesFitTheirColumns();
    void valuesKeepTheirPowerUnitsStayWhole();
    void convertedCopiesReadTheSame_data();
    void convertedCopiesReadTheSame();
    void subscriptsAreNotRussian();
    void drawnSubscripts_data();
    void drawnSubscripts();
    void codataValues_data();
    void codataValues();
    void codataUncertainties_data();
    void codataUncertainties();
    void astronomicalValues_data();
    void astronomicalValues();
    void computedValues_data();
    void computedValues();
    void lightYear();
    void everyMainValueIsChecked();
    void siBaseUnits();
    void siDerivedUnits_data();
    void siDerivedUnits();

private:
    // Row of the main table entry; 0 when missing or not unique.
    int MainRow(const NamedEntry &entry) const;
    QString MainValue(const NamedEntry &entry) const;

    Table m_main;
    Table m_si;
    QHash<QString, ReferenceValue> m_reference;
};

void ShippedDataTest::initTestCase()
{
    m_main = LoadTable(QStringLiteral("velmora.txt"), kMainColumns);
    m_si = LoadTable(QStringLiteral("si.txt"), kSiColumns);
    m_reference = ReadReferenceValues(kDataDir + QStringLiteral("/reference/codata-2022.txt"));
    QVERIFY(m_main.entries > 0);
    QVERIFY(m_si.entries > 0);
    QVERIFY(m_reference.size() > 300);
}

// The comparison below stands on this reading of both tables' numbers.
void ShippedDataTest::decimalDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("grouped with exponent") << "6.626 070 15 e-34" << "662607015 x10^-34";
    QTest::newRow("truncated") << "1.054 571 817... e-34" << "1054571817 x10^-34 (truncated)";
    QTest::newRow("below one") << "0.223 05" << "22305 x10^-1";
    QTest::newRow("truncated without exponent") << "96 485.332 12..." << "9648533212 x10^4 (truncated)";
    QTest::newRow("exponent moved") << "662.607015e-36" << "662607015 x10^-34";
    QTest::newRow("trailing zero kept") << "6.67430E-11" << "667430 x10^-11";
    QTest::newRow("negative integer") << "-1838" << "-1838 x10^3";
}

void ShippedDataTest::decimalDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QCOMPARE(DecimalText(ParseDecimal(text)), decimal);
}

// And on this reading of the shipped values' uncertainties.
void ShippedDataTest::uncertaintySplit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("uncertainty");
    QTest::newRow("with power") << "6,67430(15)·10^-11" << "6,67430·10^-11" << "15 x10^-15";
    QTest::newRow("below one") << "0,22305(23)" << "0,22305" << "23 x10^-4";
    QTest::newRow("negative, trailing zero") << "-3,82608552(90)" << "-3,82608552" << "90 x10^-7";
    QTest::newRow("long integer part") << "10973731,568157(12)" << "10973731,568157" << "12 x10^-5";
    QTest::newRow("far below one") << "5,391247(60)·10^-44" << "5,391247·10^-44" << "60 x10^-49";
    QTest::newRow("none") << "6,62607015·10^-34" << "6,62607015·10^-34" << "";
    QTest::newRow("unclosed") << "6,67430(15·10^-11" << "6,67430(15·10^-11" << "";
    QTest::newRow("after the power") << "6,67430·10^-11(15)" << "6,67430·10^-11(15)" << "";
}

void ShippedDataTest::uncertaintySplit()
{
    QFETCH(QString, value);
    QFETCH(QString, number);
    QFETCH(QString, uncertainty);
    const ShownValue shown = SplitUncertainty(value);
    QCOMPARE(shown.number, number);
    QCOMPARE(shown.uncertainty.isEmpty() ? QString() : DecimalText(Uncertainty(shown)), uncertainty);
}

int ShippedDataTest::MainRow(const NamedEntry &entry) const
{
    int found = 0;
    for (int row = 1; row <= m_main.entries; ++row) {
        if (CellText(m_main.grid.Cell(0, row)) == QString::fromUtf8(entry.name)
            && CellText(m_main.grid.Cell(1, row)) == QString::fromUtf8(entry.refinement)) {
            if (found)
                return 0;
            found = row;
        }
    }
    return found;
}

QString ShippedDataTest::MainValue(const NamedEntry &entry) const
{
    const int row = MainRow(entry);
    return row ? CellText(m_main.grid.Cell(3, row)) : QString();
}

void ShippedDataTest::fileBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("velmora.txt") << "velmora.txt";
    QTest::newRow("si.txt") << "si.txt";
}

// Windows-1251 text with CR LF line ends and nothing the loader would treat
// as an end of file or cell, no line split by the loader's read limit.
void ShippedDataTest::fileBytes()
{
    QFETCH(QString, file);
    QFile input(kDataDir + u'/' + file);
    QVERIFY(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    QVERIFY(bytes.endsWith("\r\n"));

    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const QByteArray where = file.toUtf8() + " line " + QByteArray::number(i + 1);
        QVERIFY2(line.endsWith('\r') || i == lines.size() - 1, where + ": no CR before LF");
        const QByteArray text = i == lines.size() - 1 ? line : line.chopped(1);
        QVERIFY2(text.size() <= kLongestLine, where + ": longer than a cell read");
        for (char byte : text) {
            const auto code = static_cast<unsigned char>(byte);
            QVERIFY2(code >= 0x20 && code != 0x7F, where + ": control character");
            QVERIFY2(code != 0x98, where + ": byte undefined in Windows-1251");
        }
    }
    QStringDecoder decoder("windows-1251");
    QVERIFY(decoder.isValid());
    const QString decoded = decoder.decode(bytes);
    QVERIFY(!decoder.hasError());
    QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
}

void ShippedDataTest::entries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<int>>("mayBeEmpty");
    // Refinement and dimension may be empty; the rest may not.
    QTest::newRow("velmora.txt") << "velmora.txt" << kMainColumns << 80 << kMainEntryRows << QList<int>{1, 4};
    QTest::newRow("si.txt") << "si.txt" << kSiColumns << kSiEntryRows << kSiEntryRows << QList<int>{};
}

// Every line is one whole cell and every entry fills its row.
void ShippedDataTest::entries()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(QList<int>, mayBeEmpty);

    const Table table = LoadTable(file, columns);
    QVERIFY2(table.entries >= fewest && table.entries <= most,
             qPrintable(QString::number(table.entries)));
    QCOMPARE(int(table.grid.cells.size()), table.entries * columns);
    for (const auto &[place, text] : table.grid.cells.asKeyValueRange()) {
        const QString where = QStringLiteral("%1 column %2 row %3").arg(file).arg(place.first).arg(place.second);
        QVERIFY2(text.endsWith(u'\n'), qPrintable(where + ": line split"));
        QVERIFY2(CellText(text) == CellText(text).trimmed(), qPrintable(where + ": stray spaces"));
        QVERIFY2(mayBeEmpty.contains(place.first) || !CellText(text).isEmpty(), qPrintable(where + ": empty"));
    }
}

void ShippedDataTest::wordsAreOneScript_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("mixedColumn");
    QTest::addColumn<QList<int>>("russianColumns");
    // Units and the whole SI table use Russian designations only. The Greek
    // stand-ins of the symbols are Cyrillic, so a Latin letter run into one
    // ("R_Џhc") is a subscript that goes on too far.
    QTest::newRow("velmora.txt") << "velmora.txt" << kMainColumns << -1 << QList<int>{4};
    QTest::newRow("si.txt") << "si.txt" << kSiColumns << -1 << QList<int>{0, 1, 2, 3};
}

// A Latin "с" or "е" among Russian letters looks right and reads wrong.
void ShippedDataTest::wordsAreOneScript()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(int, mixedColumn);
    QFETCH(QList<int>, russianColumns);

    const Table table = LoadTable(file, columns);
    static const QRegularExpression separators(QStringLiteral("[\\s·^_/(),;.–-]+"));
    for (const auto &[place, text] : table.grid.cells.asKeyValueRange()) {
        const bool russian = russianColumns.contains(place.first);
        for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
            const bool latin = HasScript(word, QChar::Script_Latin);
            const bool mixed = latin && HasScript(word, QChar::Script_Cyrillic);
            QVERIFY2(place.first == mixedColumn || !mixed, qPrintable(file + ": " + word));
            QVERIFY2(!russian || !latin, qPrintable(file + ": " + word));
        }
    }
}

void ShippedDataTest::mainValuesAreNumbers()
{
    for (int row = 1; row <= m_main.entries; ++row) {
        const QString value = CellText(m_main.grid.Cell(3, row));
        QVERIFY2(!PlainNumber(SplitUncertainty(value).number, u'.').isEmpty(), qPrintable(value));
    }
}

// Columns 0 and 1 are 183 and 240 px wide, less the grid line, and drawn in
// "MS Sans Serif" 12 px bold, for which Liberation Sans stands in; a longer
// name is cut with "...".
void ShippedDataTest::namesFitTheirColumns()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFontMetrics metrics(font);
    const int room[] = {183 - 1, 240 - 1};
    for (int row = 1; row <= m_main.entries; ++row) {
        for (int col : {0, 1}) {
            const QString text = CellText(m_main.grid.Cell(col, row));
            const int width = metrics.horizontalAdvance(text);
            QVERIFY2(width <= room[col], qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(width)));
        }
    }
}

// At the default window size, as the painter draws them in the cells it
// really gets (each column less its grid line).
void ShippedDataTest::valuesKeepTheirPowerUnitsStayWhole()
{
    InstallFontSubstitutes();
    const auto main = MainColumnWidths(705);
    const auto si = SiColumnWidths(536);
    const auto drawn = [](const CellPicture &picture) {
        QString text;
        for (const SymbolPiece &piece : picture.symbols)
            text += piece.text;
        return text;
    };
    const auto cell = [](int width) { return QRect(0, 0, width - 1, 24 - 1); };
    const auto whole = [&](const QString &text) {
        return drawn(LayOutCell(QRect(0, 0, 1000, 23), 3, 1, false, text, GridVariant::PhysicalValues));
    };

    for (int row = 1; row <= std::min(m_main.entries, kMainEntryRows); ++row) {
        const QString value = m_main.grid.Cell(3, row);
        const std::optional<ValueNotation> number = ParseValue(CellText(value));
        QVERIFY2(number, qPrintable(value));
        const QString shown = drawn(LayOutCell(cell(main[3]), 3, row, false, value,
                                               GridVariant::PhysicalValues));
        const QString power = whole(CellText(value).mid(number->uncertaintyEnd));
        QVERIFY2(shown.endsWith(power), qPrintable(value + " drawn " + shown));
        QVERIFY2(shown.startsWith(number->negative ? "-" : "") && shown.size() > power.size(),
                 qPrintable(value + " drawn " + shown));

        const QString unit = m_main.grid.Cell(4, row);
        const QString unitShown = drawn(LayOutCell(cell(main[4]), 4, row, false, unit,
                                                   GridVariant::PhysicalValues));
        QVERIFY2(unitShown == whole(unit), qPrintable(unit + " drawn " + unitShown));
    }
    for (int row = 1; row <= std::min(m_si.entries, kSiEntryRows); ++row) {
        const QString unit = m_si.grid.Cell(3, row);
        const QString unitShown = drawn(LayOutCell(cell(si[3]), 3, row, false, unit, GridVariant::Si));
        QVERIFY2(unitShown == whole(unit), qPrintable(unit + " drawn " + unitShown));
    }
}

// Copies converted with iconv, as a user saving the table in another
// encoding makes them.
void ShippedDataTest::convertedCopiesReadTheSame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("detected");

    const int utf8 = int(TableEncoding::Utf8);
    for (const auto &[file, columns] : {std::pair("velmora.txt", kMainColumns), std::pair("si.txt", kSiColumns)}) {
        QTest::addRow("%s, UTF-8", file) << file << columns << "UTF-8" << QByteArray() << utf8;
        QTest::addRow("%s, UTF-8 with BOM", file) << file << columns << "UTF-8"
                                                  << QByteArray("\xEF\xBB\xBF") << utf8;
        QTest::addRow("%s, UTF-16 LE", file) << file << columns << "UTF-16LE"
                                             << QByteArray("\xFF\xFE") << int(TableEncoding::Utf16Le);
        QTest::addRow("%s, UTF-16 BE", file) << file << columns << "UTF-16BE"
                                             << QByteArray("\xFE\xFF") << int(TableEncoding::Utf16Be);
    }
}

void ShippedDataTest::convertedCopiesReadTheSame()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, mark);
    QFETCH(int, detected);
    QProcess iconv;
    iconv.start("iconv", {"-f", "CP1251", "-t", encoding, kDataDir + u'/' + file});
    QVERIFY2(iconv.waitForFinished() && iconv.exitCode() == 0, iconv.readAllStandardError().constData());
    QTemporaryDir dir;
    const QString copy = dir.filePath(file);
    const QByteArray bytes = mark + iconv.readAllStandardOutput();
    WriteFile(copy, bytes);

    RecordingGrid converted(1000);
    const LoadedTable loaded = LoadCellTable(converted, copy, columns);
    const Table original = LoadTable(file, columns);

    QCOMPARE(int(DetectTableEncoding(bytes)), detected);
    QCOMPARE(loaded.nextRow - 1, original.entries);
    QCOMPARE(converted.cells, original.grid.cells);
}

// At index size З reads as 3 and С as a Latin C.
void ShippedDataTest::subscriptsAreNotRussian()
{
    static const QRegularExpression russian(QStringLiteral("[А-яЁё]"));
    for (int row = 1; row <= m_main.entries; ++row) {
        const QString symbol = CellText(m_main.grid.Cell(2, row));
        QVERIFY2(!Subscripts(symbol).contains(russian), qPrintable(symbol));
    }
}

void ShippedDataTest::drawnSubscripts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refinement");
    QTest::addColumn<QString>("subscripts");
    // The Earth and the Sun as the IAU marks its nominal values, E and S.
    QTest::newRow("Earth equatorial radius") << "Экваториальный радиус" << "Земли (номинальный)" << "eE";
    QTest::newRow("Earth GM") << "Гравитационный параметр" << "Земли (номинальный)" << "E";
    QTest::newRow("Sun GM") << "Гравитационный параметр" << "Солнца (номинальный)" << "S";
    QTest::newRow("solar constant") << "Солнечная постоянная" << "(номинальная полная облучённость)" << "S";
    // R∞hc: only the infinity is lowered.
    QTest::newRow("Rydberg energy") << "Энергия Ридберга" << "" << "∞";
}

void ShippedDataTest::drawnSubscripts()
{
    QFETCH(QString, name);
    QFETCH(QString, refinement);
    QFETCH(QString, subscripts);
    const int row = MainRow({name.toUtf8().constData(), refinement.toUtf8().constData()});
    QVERIFY2(row, "no single entry of that name");
    QCOMPARE(Subscripts(CellText(m_main.grid.Cell(2, row))), subscripts);
}

void ShippedDataTest::codataValues_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCodataEntries)); ++i)
        QTest::newRow(kCodataEntries[i].quantity) << i;
}

// Same sign, same significant digits, same power of ten; a value the
// reference truncates ("...") may go on with more digits.
void ShippedDataTest::codataValues()
{
    QFETCH(int, index);
    const CodataEntry &codata = kCodataEntries[index];
    const QString value = MainValue(codata.entry);
    QVERIFY2(!value.isEmpty(), "no single entry of that name");
    const QString quantity = QString::fromUtf8(codata.quantity);
    QVERIFY2(m_reference.contains(quantity), "not in the reference table");

    const Decimal shown = ParseDecimal(PlainNumber(SplitUncertainty(value).number, u'.'));
    const Decimal reference = ParseDecimal(m_reference.value(quantity).value);
    QVERIFY(!reference.digits.isEmpty());
    const bool digitsMatch = reference.truncated ? shown.digits.startsWith(reference.digits)
                                                 : shown.digits == reference.digits;
    QVERIFY2(shown.negative == reference.negative && shown.exponent == reference.exponent && digitsMatch,
             qPrintable(DecimalText(shown) + " != " + DecimalText(reference)));
}

void ShippedDataTest::codataUncertainties_data()
{
    codataValues_data();
}

// A measured value carries the reference's standard uncertainty on its last
// digits; an exact one carries none.
void ShippedDataTest::codataUncertainties()
{
    QFETCH(int, index);
    const CodataEntry &codata = kCodataEntries[index];
    const QString value = MainValue(codata.entry);
    QVERIFY2(!value.isEmpty(), "no single entry of that name");
    const ReferenceValue reference = m_reference.value(QString::fromUtf8(codata.quantity));
    QVERIFY(!reference.uncertainty.isEmpty());

    const ShownValue shown = SplitUncertainty(value);
    if (reference.uncertainty == QStringLiteral("(exact)")) {
        QVERIFY2(shown.uncertainty.isEmpty(), qPrintable(value));
        return;
    }
    QVERIFY2(!shown.uncertainty.isEmpty(), qPrintable(value + " without " + reference.uncertainty));
    QVERIFY2(!shown.uncertainty.startsWith(u'0'), qPrintable(value));
    QCOMPARE(DecimalText(Uncertainty(shown)), DecimalText(ParseDecimal(reference.uncertainty)));
}

void ShippedDataTest::astronomicalValues_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kAstronomicalEntries)); ++i)
        QTest::newRow(Tag(kAstronomicalEntries[i].entry).constData()) << i;
}

void ShippedDataTest::astronomicalValues()
{
    QFETCH(int, index);
    const DefinedEntry &defined = kAstronomicalEntries[index];
    QCOMPARE(PlainNumber(MainValue(defined.entry), u'.'), QString::fromUtf8(defined.value));
}

void ShippedDataTest::computedValues_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kComputedEntries)); ++i)
        QTest::newRow(Tag(kComputedEntries[i].entry).constData()) << i;
}

// Exactly the digits asked for, cut; otherwise at least 16 significant
// digits, which read as the same double.
void ShippedDataTest::computedValues()
{
    QFETCH(int, index);
    const ComputedEntry &computed = kComputedEntries[index];
    const QString shown = PlainNumber(MainValue(computed.entry), u'.');
    if (computed.digits) {
        const Decimal expected = LeadingDigits(computed.value, computed.digits);
        QVERIFY2(!expected.digits.isEmpty(), "long double too short for these digits");
        QCOMPARE(DecimalText(ParseDecimal(shown)), DecimalText(expected));
        return;
    }
    QVERIFY2(ParseDecimal(shown).digits.size() >= 16, qPrintable(shown));
    bool ok = false;
    const double number = shown.toDouble(&ok);
    QVERIFY(ok);
    const auto value = double(computed.value);
    QVERIFY2(number == value, qPrintable(shown + " != " + QString::number(value, 'g', 17)));
}

void ShippedDataTest::lightYear()
{
    QCOMPARE(PlainNumber(MainValue({"Световой год", ""}), u'.'), QString::number(kLightYear));
}

void ShippedDataTest::everyMainValueIsChecked()
{
    int checked = 1; // the light year
    for (const CodataEntry &codata : kCodataEntries)
        checked += MainRow(codata.entry) ? 1 : 0;
    for (const DefinedEntry &defined : kAstronomicalEntries)
        checked += MainRow(defined.entry) ? 1 : 0;
    for (const ComputedEntry &computed : kComputedEntries)
        checked += MainRow(computed.entry) ? 1 : 0;
    QCOMPARE(checked, m_main.entries);
}

void ShippedDataTest::siBaseUnits()
{
    for (int row = 1; row <= int(kBaseSymbols.size()); ++row) {
        QCOMPARE(CellText(m_si.grid.Cell(2, row)), kBaseSymbols[row - 1]);
        QCOMPARE(CellText(m_si.grid.Cell(3, row)), QStringLiteral("основная"));
    }
}

void ShippedDataTest::siDerivedUnits_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Dimension>("dimension");
    // Derived units with special names, in the base units (SI Brochure, Table 4).
    QTest::newRow("hertz") << "Гц" << "герц" << Dimension{0, 0, -1, 0, 0, 0, 0};
    QTest::newRow("newton") << "Н" << "ньютон" << Dimension{1, 1, -2, 0, 0, 0, 0};
    QTest::newRow("pascal") << "Па" << "паскаль" << Dimension{-1, 1, -2, 0, 0, 0, 0};
    QTest::newRow("joule") << "Дж" << "джоуль" << Dimension{2, 1, -2, 0, 0, 0, 0};
    QTest::newRow("watt") << "Вт" << "ватт" << Dimension{2, 1, -3, 0, 0, 0, 0};
    QTest::newRow("coulomb") << "Кл" << "кулон" << Dimension{0, 0, 1, 1, 0, 0, 0};
    QTest::newRow("volt") << "В" << "вольт" << Dimension{2, 1, -3, -1, 0, 0, 0};
    QTest::newRow("farad") << "Ф" << "фарад" << Dimension{-2, -1, 4, 2, 0, 0, 0};
    QTest::newRow("ohm") << "Ом" << "ом" << Dimension{2, 1, -3, -2, 0, 0, 0};
    QTest::newRow("weber") << "Вб" << "вебер" << Dimension{2, 1, -2, -1, 0, 0, 0};
    QTest::newRow("tesla") << "Тл" << "тесла" << Dimension{0, 1, -2, -1, 0, 0, 0};
}

void ShippedDataTest::siDerivedUnits()
{
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QFETCH(Dimension, dimension);

    int found = 0;
    for (int row = 1; row <= m_si.entries; ++row) {
        if (CellText(m_si.grid.Cell(2, row)) == symbol)
            found = found ? -1 : row;
    }
    QVERIFY2(found > int(kBaseSymbols.size()), "a single derived entry of that symbol");
    QCOMPARE(CellText(m_si.grid.Cell(1, found)), name);
    Dimension shown{};
    QVERIFY(ParseBaseExpression(CellText(m_si.grid.Cell(3, found)), shown));
    QCOMPARE(DimensionText(shown), DimensionText(dimension));
}

QTEST_MAIN(ShippedDataTest)
#include "tst_shipped_data.moc"
