// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CellPainter.h"
#include "drawing/Fonts.h"
#include "tables/CodataLink.h"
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
constexpr int kSiEntryRows = 29;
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

// "м^2·кг·с^-3" -> {2, 1, -3, 0, 0, 0, 0}; the steradian "ср" counts for
// nothing, and an expression that says "= 1" must come to nothing:
// "м·м^-1 = 1" -> {0, 0, 0, 0, 0, 0, 0}; false for anything else.
bool ParseBaseExpression(QString expression, Dimension &dimension)
{
    static const QRegularExpression factor(QStringLiteral("^(\\w+)(?:\\^(-?[0-9]+))?$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const bool one = expression.endsWith(QStringLiteral(" = 1"));
    if (one)
        expression.chop(4);
    dimension.fill(0);
    Dimension written{};
    for (const QString &part : expression.split(u'·')) {
        const QRegularExpressionMatch match = factor.match(part);
        if (match.captured(1) == QStringLiteral("ср") && !match.hasCaptured(2))
            continue;
        const qsizetype base = kBaseSymbols.indexOf(match.captured(1));
        if (!match.hasMatch() || base < 0 || (written[base] && !one))
            return false;
        written[base] = 1;
        dimension[base] += match.hasCaptured(2) ? match.captured(2).toInt() : 1;
    }
    return !one || dimension == Dimension{};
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

// A unit's exponents of m, kg, s, A, K, mol, cd and of the electronvolt,
// which is no decimal multiple of them, and its decimal prefix.
struct UnitMeasure
{
    std::array<int, 8> exponents{};
    int tens = 0;
    bool operator==(const UnitMeasure &other) const = default;
};

struct UnitSymbol
{
    const char *nist;
    const char *table;
    UnitMeasure measure;
};

// The units of the shipped values as NIST and as the table write them.
const UnitSymbol kUnitSymbols[] = {
    {"m", "м", {{1, 0, 0, 0, 0, 0, 0, 0}}},       {"kg", "кг", {{0, 1, 0, 0, 0, 0, 0, 0}}},
    {"s", "с", {{0, 0, 1, 0, 0, 0, 0, 0}}},       {"A", "А", {{0, 0, 0, 1, 0, 0, 0, 0}}},
    {"K", "К", {{0, 0, 0, 0, 1, 0, 0, 0}}},       {"mol", "моль", {{0, 0, 0, 0, 0, 1, 0, 0}}},
    {"cd", "кд", {{0, 0, 0, 0, 0, 0, 1, 0}}},     {"Hz", "Гц", {{0, 0, -1, 0, 0, 0, 0, 0}}},
    {"N", "Н", {{1, 1, -2, 0, 0, 0, 0, 0}}},      {"Pa", "Па", {{-1, 1, -2, 0, 0, 0, 0, 0}}},
    {"J", "Дж", {{2, 1, -2, 0, 0, 0, 0, 0}}},     {"W", "Вт", {{2, 1, -3, 0, 0, 0, 0, 0}}},
    {"C", "Кл", {{0, 0, 1, 1, 0, 0, 0, 0}}},      {"V", "В", {{2, 1, -3, -1, 0, 0, 0, 0}}},
    {"F", "Ф", {{-2, -1, 4, 2, 0, 0, 0, 0}}},     {"ohm", "Ом", {{2, 1, -3, -2, 0, 0, 0, 0}}},
    {"S", "См", {{-2, -1, 3, 2, 0, 0, 0, 0}}},    {"Wb", "Вб", {{2, 1, -2, -1, 0, 0, 0, 0}}},
    {"T", "Тл", {{0, 1, -2, -1, 0, 0, 0, 0}}},    {"H", "Гн", {{2, 1, -2, -2, 0, 0, 0, 0}}},
    {"lm", "лм", {{0, 0, 0, 0, 0, 0, 1, 0}}},     {"eV", "эВ", {{0, 0, 0, 0, 0, 0, 0, 1}}},
    {"MeV", "МэВ", {{0, 0, 0, 0, 0, 0, 0, 1}, 6}}, {"MHz", "МГц", {{0, 0, -1, 0, 0, 0, 0, 0}, 6}},
    {"fm", "фм", {{1, 0, 0, 0, 0, 0, 0, 0}, -15}},
};

// "m^3 kg^-1 s^-2" (NIST) or "м^3·кг^-1·с^-2" (the table) as exponents;
// none for a symbol not known here.
std::optional<UnitMeasure> MeasureUnit(const QString &unit, bool nist)
{
    UnitMeasure measure;
    for (const QString &factor : unit.split(nist ? u' ' : u'·', Qt::SkipEmptyParts)) {
        const QString symbol = factor.section(u'^', 0, 0);
        const int power = factor.contains(u'^') ? factor.section(u'^', 1).toInt() : 1;
        const auto known = std::find_if(std::begin(kUnitSymbols), std::end(kUnitSymbols),
                                        [&](const UnitSymbol &s) {
                                            return symbol == QString::fromUtf8(nist ? s.nist : s.table);
                                        });
        if (known == std::end(kUnitSymbols) || power == 0)
            return std::nullopt;
        for (size_t i = 0; i < measure.exponents.size(); ++i)
            measure.exponents[i] += power * known->measure.exponents[i];
        measure.tens += power * known->measure.tens;
    }
    return measure;
}

long double Number(QString text)
{
    text.remove(u' ').remove(QStringLiteral("..."));
    return std::strtold(text.toLatin1().constData(), nullptr);
}

// A derived entry worked out from its link's formula, in long double, with
// the standard uncertainty the measured factors give it.
struct Worked
{
    long double value = 1;
    long double uncertainty = 0;
    QString error;
};

Worked WorkOut(const QString &formula, const QHash<QString, ReferenceValue> &reference)
{
    static const QRegularExpression factors(
        QStringLiteral("(^|[*/])\\s*(\\{[^}]*\\}(?:\\^-?\\d+)?|[^*/\\s]+)\\s*"));
    Worked worked;
    long double relative = 0;
    qsizetype end = 0;
    for (const QRegularExpressionMatch &match : factors.globalMatch(formula)) {
        if (match.capturedStart() != end)
            return {1, 0, QStringLiteral("unreadable at %1").arg(end)};
        end = match.capturedEnd();
        const QString base = match.captured(2).section(u'^', 0, 0);
        int power = match.captured(2).contains(u'^') ? match.captured(2).section(u'^', 1).toInt() : 1;
        if (match.captured(1) == QStringLiteral("/"))
            power = -power;
        long double number = 0;
        long double uncertainty = 0;
        if (base == QStringLiteral("pi")) {
            number = std::numbers::pi_v<long double>;
        } else if (base.startsWith(u'{')) {
            const QString quantity = base.mid(1, base.size() - 2);
            if (!reference.contains(quantity))
                return {1, 0, quantity + QStringLiteral(" not in the reference table")};
            number = Number(reference[quantity].value);
            if (reference[quantity].uncertainty != QStringLiteral("(exact)"))
                uncertainty = Number(reference[quantity].uncertainty);
        } else {
            number = Number(base);
        }
        worked.value *= std::pow(number, static_cast<long double>(power));
        relative += std::pow(power * uncertainty / number, 2.0L);
    }
    if (end != formula.size() || end == 0)
        return {1, 0, QStringLiteral("unreadable formula")};
    worked.uncertainty = std::fabs(worked.value) * std::sqrt(relative);
    return worked;
}

// One unit of the last digit of a shown number: "6,67430·10^-11" -> 1e-16.
long double LastDigitUnit(const QString &shown)
{
    const Decimal number = ParseDecimal(PlainNumber(shown, u'.'));
    return std::pow(10.0L, number.exponent - int(number.digits.size()) + 1);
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
    void everyEntryIsLinked();
    void linkedSymbolsAndUnits_data();
    void linkedSymbolsAndUnits();
    void codataValues_data();
    void codataValues();
    void codataUncertainties_data();
    void codataUncertainties();
    void derivedValues_data();
    void derivedValues();
    void mathematicalDigits_data();
    void mathematicalDigits();
    void astronomicalValues_data();
    void astronomicalValues();
    void computedValues_data();
    void computedValues();
    void lightYear();
    void everyMainValueIsChecked();
    void siBaseUnits();
    void siUnitsInTheBrochuresOrder();
    void siDerivedUnits_data();
    void siDerivedUnits();

private:
    // Row of the main table entry; 0 when missing or not unique.
    int MainRow(const NamedEntry &entry) const;
    int LinkRow(const CodataLink &link) const;
    QString MainValue(const NamedEntry &entry) const;
    QString LinkValue(const CodataLink &link) const;
    void AddLinkRows(std::optional<CodataLink::Source> source);
    const CodataLink &LinkOf(int index) const { return m_links[index]; }

    Table m_main;
    Table m_si;
    QHash<QString, ReferenceValue> m_reference;
    QList<CodataLink> m_links;
};

void ShippedDataTest::initTestCase()
{
    m_main = LoadTable(QStringLiteral("velmora.txt"), kMainColumns);
    m_si = LoadTable(QStringLiteral("si.txt"), kSiColumns);
    m_reference = ReadReferenceValues(kDataDir + QStringLiteral("/reference/codata-2022.txt"));
    m_links = ShippedCodataLinks();
    QVERIFY(!m_links.isEmpty());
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

int ShippedDataTest::LinkRow(const CodataLink &link) const
{
    const QByteArray name = link.name.toUtf8();
    const QByteArray refinement = link.refinement.toUtf8();
    return MainRow(NamedEntry{name.constData(), refinement.constData()});
}

QString ShippedDataTest::LinkValue(const CodataLink &link) const
{
    const int row = LinkRow(link);
    return row ? CellText(m_main.grid.Cell(3, row)) : QString();
}

// A row per link of that source, or of any source, tagged by its entry.
void ShippedDataTest::AddLinkRows(std::optional<CodataLink::Source> source)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(m_links.size()); ++i) {
        if (source && m_links[i].source != *source)
            continue;
        const QString tag = (m_links[i].name + u' ' + m_links[i].refinement).trimmed();
        QTest::newRow(tag.toUtf8().constData()) << i;
    }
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
    QTest::newRow("velmora.txt") << "velmora.txt" << kMainColumns << kMainEntryRows << kMainEntryRows << QList<int>{1, 4};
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
// name is cut with "...". The SI table's are 162 and 167 px, regular.
void ShippedDataTest::namesFitTheirColumns()
{
    for (const bool main : {true, false}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        font.setBold(main);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        const QFontMetrics metrics(font);
        const auto mainWidths = MainColumnWidths(705);
        const auto siWidths = SiColumnWidths(536);
        const int room[] = {(main ? mainWidths[0] : siWidths[0]) - 1, (main ? mainWidths[1] : siWidths[1]) - 1};
        const Table &table = main ? m_main : m_si;
        for (int row = 1; row <= table.entries; ++row) {
            for (int col : {0, 1}) {
                const QString text = CellText(table.grid.Cell(col, row));
                const int width = metrics.horizontalAdvance(text);
                QVERIFY2(width <= room[col], qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(width)));
            }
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

    for (int row = 1; row <= m_main.entries; ++row) {
        const QString value = m_main.grid.Cell(3, row);
        const std::optional<ValueNotation> number = ParseValue(CellText(value));
        QVERIFY2(number, qPrintable(value));
        const QString shown = drawn(LayOutCell(cell(main[3]), 3, row, false, value,
                                               GridVariant::PhysicalValues));
        const QString power = whole(CellText(value).mid(number->uncertaintyEnd));
        QVERIFY2(shown.endsWith(power), qPrintable(value + " drawn " + shown));
        QVERIFY2(shown.startsWith(number->negative ? "-" : "") && shown.size() > power.size(),
                 qPrintable(value + " drawn " + shown));
        // What is drawn reads as a number of the value's order and first
        // significant digit, however it was cut.
        QString markup;
        for (const SymbolPiece &piece : LayOutCell(cell(main[3]), 3, row, false, value,
                                                   GridVariant::PhysicalValues).symbols)
            markup += piece.position == SymbolRun::Superscript
                          ? u'^' + QString(piece.text).replace(u'\u2013', u'-')
                          : piece.text;
        const Decimal drawnNumber = ParseDecimal(PlainNumber(markup.remove(QStringLiteral("...")), u'.'));
        const Decimal exact = ParseDecimal(PlainNumber(SplitUncertainty(CellText(value)).number, u'.'));
        QVERIFY2(!drawnNumber.digits.isEmpty() && drawnNumber.digits[0] == exact.digits[0]
                     && drawnNumber.exponent == exact.exponent && drawnNumber.negative == exact.negative,
                 qPrintable(value + " drawn " + markup));

        const QString unit = m_main.grid.Cell(4, row);
        const QString unitShown = drawn(LayOutCell(cell(main[4]), 4, row, false, unit,
                                                   GridVariant::PhysicalValues));
        QVERIFY2(unitShown == whole(unit), qPrintable(unit + " drawn " + unitShown));
    }
    for (int row = 1; row <= m_si.entries; ++row) {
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
    // The IAU marks the Earth ⊕ and the Sun ☉, which Windows-1251 lacks:
    // the table writes E and S.
    QTest::newRow("Earth equatorial radius") << "Экваториальный радиус" << "Земли (номинальный)" << "eE";
    QTest::newRow("Earth GM") << "Гравитационный параметр" << "Земли (номинальный)" << "E";
    QTest::newRow("Sun GM") << "Гравитационный параметр" << "Солнца (номинальный)" << "S";
    QTest::newRow("solar constant") << "Солнечная постоянная" << "(номинальная полная облучённость)" << "S";
    QTest::newRow("Sun mass") << "Масса" << "Солнца" << "S";
    QTest::newRow("Earth mass") << "Масса" << "Земли" << "E";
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

// Every entry has exactly one link, and every link its entry.
void ShippedDataTest::everyEntryIsLinked()
{
    QCOMPARE(int(m_links.size()), m_main.entries);
    for (const CodataLink &link : m_links)
        QVERIFY2(LinkRow(link), qPrintable(link.name + u' ' + link.refinement));
}

void ShippedDataTest::linkedSymbolsAndUnits_data()
{
    AddLinkRows(std::nullopt);
}

// The symbol and unit the link expects; for a CODATA value, the unit NIST
// gives it, written as NIST writes it, and the same unit in the table's
// markup.
void ShippedDataTest::linkedSymbolsAndUnits()
{
    QFETCH(int, index);
    const CodataLink &link = LinkOf(index);
    const int row = LinkRow(link);
    QVERIFY2(row, "no single entry of that name");
    QCOMPARE(CellText(m_main.grid.Cell(2, row)), link.symbol);
    QCOMPARE(CellText(m_main.grid.Cell(4, row)), link.unit);
    const std::optional<UnitMeasure> unit = MeasureUnit(link.unit, false);
    QVERIFY2(unit, qPrintable(link.unit));
    if (link.source != CodataLink::Source::Codata)
        return;
    QCOMPARE(m_reference.value(link.reference).unit, link.nistUnit);
    const std::optional<UnitMeasure> nistUnit = MeasureUnit(link.nistUnit, true);
    QVERIFY2(nistUnit, qPrintable(link.nistUnit));
    QVERIFY2(*unit == *nistUnit, qPrintable(link.unit + " is not " + link.nistUnit));
}

void ShippedDataTest::codataValues_data()
{
    AddLinkRows(CodataLink::Source::Codata);
}

// Same sign, same significant digits, same power of ten; a value the
// reference truncates ("...") may go on with more digits.
void ShippedDataTest::codataValues()
{
    QFETCH(int, index);
    const CodataLink &codata = LinkOf(index);
    const QString value = LinkValue(codata);
    QVERIFY2(!value.isEmpty(), "no single entry of that name");
    const QString quantity = codata.reference;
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
    const CodataLink &codata = LinkOf(index);
    const QString value = LinkValue(codata);
    QVERIFY2(!value.isEmpty(), "no single entry of that name");
    const ReferenceValue reference = m_reference.value(codata.reference);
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

void ShippedDataTest::derivedValues_data()
{
    AddLinkRows(CodataLink::Source::Derived);
}

// Worked out again from the link's formula: an exact result cut after the
// digits shown, a measured one rounded to its uncertainty's two digits.
void ShippedDataTest::derivedValues()
{
    QFETCH(int, index);
    const CodataLink &derived = LinkOf(index);
    const QString value = LinkValue(derived);
    QVERIFY2(!value.isEmpty(), "no single entry of that name");
    const Worked worked = WorkOut(derived.reference, m_reference);
    QVERIFY2(worked.error.isEmpty(), qPrintable(worked.error));

    const ShownValue shown = SplitUncertainty(value);
    const long double number = Number(PlainNumber(shown.number, u'.'));
    const long double unit = LastDigitUnit(shown.number);
    const long double slack = 16 * std::numeric_limits<long double>::epsilon() * std::fabs(worked.value);
    const QString message = QStringLiteral("%1 worked out as %2 ± %3")
                                .arg(value)
                                .arg(double(worked.value), 0, 'g', 17)
                                .arg(double(worked.uncertainty), 0, 'g', 3);
    if (worked.uncertainty == 0) {
        QVERIFY2(shown.uncertainty.isEmpty(), qPrintable(message));
        QVERIFY2(worked.value + slack >= number && worked.value - slack < number + unit,
                 qPrintable(message));
        return;
    }
    QCOMPARE(shown.uncertainty.size(), 2);
    const long double uncertainty = shown.uncertainty.toInt() * unit;
    QVERIFY2(std::fabs(worked.uncertainty - uncertainty) <= unit / 2 + slack, qPrintable(message));
    QVERIFY2(std::fabs(worked.value - number) <= unit / 2 + slack, qPrintable(message));
}

void ShippedDataTest::mathematicalDigits_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kMathematicalDigits)); ++i)
        QTest::newRow(Tag(kMathematicalDigits[i].entry).constData()) << i;
}

// Every digit shipped is the reference rounded there, and there are 20.
void ShippedDataTest::mathematicalDigits()
{
    QFETCH(int, index);
    const ReferenceDigits &reference = kMathematicalDigits[index];
    const Decimal shown = ParseDecimal(PlainNumber(MainValue(reference.entry), u'.'));
    const Decimal exact = ParseDecimal(QString::fromLatin1(reference.digits));
    QCOMPARE(shown.digits.size(), 20);
    // round half up by hand, so that no double comes between
    QString rounded = exact.digits.left(20);
    int exponent = exact.exponent;
    if (exact.digits[20] >= u'5') {
        int at = 19;
        while (at >= 0 && rounded[at] == u'9')
            rounded[at--] = u'0';
        if (at < 0) {
            rounded.prepend(u'1').chop(1);
            ++exponent;
        } else {
            rounded[at] = QChar(rounded[at].unicode() + 1);
        }
    }
    QCOMPARE(DecimalText(shown), DecimalText(Decimal{false, rounded, exponent}));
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

// Every digit of the exact value, which ends in two zeros.
void ShippedDataTest::lightYear()
{
    const Decimal shown = ParseDecimal(PlainNumber(MainValue({"Световой год", ""}), u'.'));
    Decimal exact = ParseDecimal(QString::number(kLightYear));
    while (exact.digits.endsWith(u'0'))
        exact.digits.chop(1);
    QCOMPARE(DecimalText(shown), DecimalText(exact));
}

// Each value is checked by one of the tests above, by its link's source.
void ShippedDataTest::everyMainValueIsChecked()
{
    int checked = 0;
    for (const CodataLink &link : m_links) {
        switch (link.source) {
        case CodataLink::Source::Codata:
        case CodataLink::Source::Derived:
            checked += LinkRow(link) ? 1 : 0;
            break;
        case CodataLink::Source::Iau:
        case CodataLink::Source::Defined:
            checked += std::count_if(std::begin(kAstronomicalEntries), std::end(kAstronomicalEntries),
                                     [&](const DefinedEntry &defined) {
                                         return MainRow(defined.entry) == LinkRow(link);
                                     });
            break;
        case CodataLink::Source::Math:
            checked += std::count_if(std::begin(kMathematicalDigits), std::end(kMathematicalDigits),
                                     [&](const ReferenceDigits &digits) {
                                         return MainRow(digits.entry) == LinkRow(link);
                                     });
            break;
        }
    }
    QCOMPARE(checked, m_main.entries);
}

void ShippedDataTest::siBaseUnits()
{
    // in the SI Brochure's order, which starts with the second
    const QStringList order{"с", "м", "кг", "А", "К", "моль", "кд"};
    for (int row = 1; row <= int(order.size()); ++row) {
        QCOMPARE(CellText(m_si.grid.Cell(2, row)), order[row - 1]);
        QCOMPARE(CellText(m_si.grid.Cell(3, row)), QStringLiteral("основная"));
    }
}

// The 7 base units (SI Brochure, Table 2) and the 22 units with special
// names (Table 4), in the Brochure's order, by their GOST 8.417 symbols.
void ShippedDataTest::siUnitsInTheBrochuresOrder()
{
    const QStringList symbols{"с",  "м",  "кг", "А",  "К",  "моль", "кд", "рад", "ср", "Гц",
                              "Н",  "Па", "Дж", "Вт", "Кл", "В",    "Ф",  "Ом",  "См", "Вб",
                              "Тл", "Гн", "°С", "лм", "лк", "Бк",   "Гр", "Зв",  "кат"};
    QStringList shown;
    for (int row = 1; row <= m_si.entries; ++row)
        shown << CellText(m_si.grid.Cell(2, row));
    QCOMPARE(shown, symbols);
}

void ShippedDataTest::siDerivedUnits_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Dimension>("dimension");
    // Derived units with special names, in the base units (SI Brochure, Table 4).
    QTest::newRow("radian") << "рад" << "радиан" << Dimension{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("steradian") << "ср" << "стерадиан" << Dimension{0, 0, 0, 0, 0, 0, 0};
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
    QTest::newRow("siemens") << "См" << "сименс" << Dimension{-2, -1, 3, 2, 0, 0, 0};
    QTest::newRow("henry") << "Гн" << "генри" << Dimension{2, 1, -2, -2, 0, 0, 0};
    QTest::newRow("degree Celsius") << "°С" << "градус Цельсия" << Dimension{0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("lumen") << "лм" << "люмен" << Dimension{0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("lux") << "лк" << "люкс" << Dimension{-2, 0, 0, 0, 0, 0, 1};
    QTest::newRow("becquerel") << "Бк" << "беккерель" << Dimension{0, 0, -1, 0, 0, 0, 0};
    QTest::newRow("gray") << "Гр" << "грей" << Dimension{2, 0, -2, 0, 0, 0, 0};
    QTest::newRow("sievert") << "Зв" << "зиверт" << Dimension{2, 0, -2, 0, 0, 0, 0};
    QTest::newRow("katal") << "кат" << "катал" << Dimension{0, 0, -1, 0, 0, 1, 0};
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
    QVERIFY2(found > 7, "a single derived entry of that symbol");
    QCOMPARE(CellText(m_si.grid.Cell(1, found)), name);
    Dimension shown{};
    QVERIFY(ParseBaseExpression(CellText(m_si.grid.Cell(3, found)), shown));
    QCOMPARE(DimensionText(shown), DimensionText(dimension));
}

QTEST_MAIN(ShippedDataTest)
#include "tst_shipped_data.moc"
