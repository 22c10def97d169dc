// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ConstantCard.h"
#include "tables/DecimalNumber.h"

#include <QFile>
#include <QtTest>

using namespace velmora;

namespace {

// Rows of the shipped table, as the grid holds them.
const QStringList kLight{"Скорость света", "в вакууме", "c", "299792458", "м·с^-1"};
const QStringList kReducedPlanck{"Постоянная Планка", "(приведённая)", "Ћ", "1,054571817·10^-34", "Дж·с"};
const QStringList kElectronMass{"Масса покоя", "электрона", "m_e", "9,1093837139(28)·10^-31", "кг"};
const QStringList kProtonMass{"Масса покоя", "протона", "m_p", "1,67262192595(52)·10^-27", "кг"};
const QStringList kNeutronMass{"Масса покоя", "нейтрона", "m_n", "1,67492750056(85)·10^-27", "кг"};
const QStringList kElectronRestEnergy{"Энергия покоя", "электрона", "m_e c^2", "0,51099895069(16)", "МэВ"};
const QStringList kRydberg{"Постоянная Ридберга", "", "R_Џ", "10973731,568157(12)", "м^-1"};
const QStringList kElectronVolt{"Электронвольт", "", "эВ", "1,602176634·10^-19", "Дж"};
const QStringList kHyperfine{"Частота перехода", "сверхтонкого, атома цезия-133", "ЂЊ_Cs", "9192631770", "Гц"};
const QStringList kBoltzmann{"Постоянная Больцмана", "", "k", "1,380649·10^-23", "Дж·К^-1"};
const QStringList kGravitation{"Гравитационная постоянная", "", "G", "6,67430(15)·10^-11", "м^3·кг^-1·с^-2"};
const QStringList kHartreeInEv{"Энергия Хартри", "в электронвольтах", "E_h", "27,211386245981(30)", "эВ"};

QStringList WithValue(QStringList row, const QString &value)
{
    row[3] = value;
    return row;
}

// A quantity of NIST's listing: value and uncertainty as NIST writes them.
struct NistEntry
{
    QString value;
    QString uncertainty;
};

NistEntry NistListing(const QString &quantity)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/data/reference/codata-2022.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.left(60).trimmed() == quantity)
            return {line.mid(60, 25).trimmed(), line.mid(85, 25).trimmed()};
    }
    return {};
}

// Significant digits and the power of ten of the first: "0.510 998 950 69"
// -> {"51099895069", -1}; "1.160 451 812... e4" -> {"1160451812", 4}.
struct Significant
{
    QString digits;
    int leading = 0;
};

Significant SignificantOf(QString mantissa, int exponent)
{
    mantissa.remove(u' ').remove(QStringLiteral("..."));
    const qsizetype point = mantissa.indexOf(u'.') >= 0 ? mantissa.indexOf(u'.') : mantissa.indexOf(u',');
    QString digits = mantissa;
    digits.remove(u'.').remove(u',');
    int leading = exponent + int(point < 0 ? mantissa.size() : point) - 1;
    while (digits.size() > 1 && digits[0] == u'0') {
        digits.remove(0, 1);
        --leading;
    }
    return {digits, leading};
}

Significant NistSignificant(const QString &text)
{
    const QString mantissa = text.section(u'e', 0, 0);
    return SignificantOf(mantissa, text.contains(u'e') ? text.section(u'e', 1).toInt() : 0);
}

// "0,51099895069(16)" or "3,2898419602500(36)·10^15" in a unit with the
// prefix 10^prefix: its digits, and its concise uncertainty.
Significant OurSignificant(const QString &text, int prefix, QString *uncertainty)
{
    QString mantissa = text.section(QStringLiteral("·10^"), 0, 0);
    const int power = text.contains(QStringLiteral("·10^")) ? text.section(QStringLiteral("·10^"), 1).toInt() : 0;
    *uncertainty = mantissa.contains(u'(') ? mantissa.section(u'(', 1).chopped(1) : QString();
    mantissa = mantissa.section(u'(', 0, 0);
    return SignificantOf(mantissa, power + prefix);
}

} // namespace

class ConstantCardTest : public QObject
{
    Q_OBJECT

private slots:
    void describesEntries_data();
    void describesEntries();
    void emptyRowGivesEmptyCard();
    void equivalentsMatchNist_data();
    void equivalentsMatchNist();
    void exactEquivalents_data();
    void exactEquivalents();
    void equivalentsOnlyInOtherUnits_data();
    void equivalentsOnlyInOtherUnits();
    void latex_data();
    void latex();
    void copiedTexts();
    void uncertaintyTextHeaderExamples_data();
    void uncertaintyTextHeaderExamples();
};

void ConstantCardTest::describesEntries_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("uncertainty");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("difference");

    const QString defining = "точное: определяющая константа СИ";
    const QString expressed = "точное: выражено через определяющие константы";
    const QString recommended = "рекомендованное значение CODATA 2022";
    const QString convention = "точное по соглашению";

    QTest::newRow("c: defines the SI")
        << kLight << "299792458" << "точное" << "" << defining << "speed of light in vacuum" << "";
    QTest::newRow("k: defines the SI")
        << kBoltzmann << "1,380649·10^-23" << "точное" << "" << defining << "Boltzmann constant" << "";
    QTest::newRow("ħ: expressed, NIST cuts it")
        << kReducedPlanck << "1,054571817...·10^-34" << "точное" << "" << expressed
        << "reduced Planck constant" << "";
    QTest::newRow("eV in J: expressed, not cut")
        << kElectronVolt << "1,602176634·10^-19" << "точное" << "" << expressed << "electron volt" << "";
    QTest::newRow("m_e: recommended")
        << kElectronMass << "9,1093837139(28)·10^-31" << "2,8·10^-40 кг" << "3,1·10^-10" << recommended
        << "electron mass" << "";
    QTest::newRow("E_h in eV: a last zero of the uncertainty kept")
        << kHartreeInEv << "27,211386245981(30)" << "3,0·10^-11 эВ" << "1,1·10^-12" << recommended
        << "Hartree energy in eV" << "";
    QTest::newRow("g_n: by convention")
        << QStringList{"Нормальное ускорение", "свободного падения", "g_n", "9,80665", "м·с^-2"} << "9,80665"
        << "точное" << "" << convention << "standard acceleration of gravity" << "";
    QTest::newRow("0 °C: defined")
        << QStringList{"Температура 0 °С", "в кельвинах (нуль шкалы Цельсия)", "T_0", "273,15", "К"}
        << "273,15" << "точное" << "" << convention
        << "0 °C = 273.15 K by the definition of the Celsius scale" << "";
    QTest::newRow("astronomical unit: IAU 2012, exact")
        << QStringList{"Астрономическая единица", "", "а.е.", "149597870700", "м"} << "149597870700"
        << "точное" << "" << convention << "IAU 2012 B2" << "";
    QTest::newRow("solar radius: IAU 2015, nominal")
        << QStringList{"Радиус", "Солнца (номинальный)", "R_S", "6,957·10^8", "м"} << "6,957·10^8" << ""
        << "" << "номинальное значение IAU 2015" << "IAU 2015 B3" << "";
    QTest::newRow("light year: a whole number times c")
        << QStringList{"Световой год", "", "св. год", "9,4607304725808·10^15", "м"} << "9,4607304725808·10^15"
        << "точное" << "" << convention << "31557600·c" << "";
    QTest::newRow("hc: exact quantities only")
        << QStringList{"Постоянная Планка", "умноженная на c", "hc", "1,239841984·10^-6", "эВ·м"}
        << "1,239841984·10^-6" << "точное" << "" << expressed << "h·c/e" << "";
    QTest::newRow("parsec: computed through pi")
        << QStringList{"Парсек", "", "пк", "3,085677581491367·10^16", "м"} << "3,085677581491367·10^16" << ""
        << "" << "вычислено: 149597870700·648000/ѕ" << "" << "";
    QTest::newRow("Coulomb's constant: computed from a measured quantity")
        << QStringList{"Постоянная Кулона", "1/(4пи·электрич. постоянная)", "k_e", "8,9875517862(14)·10^9",
                       "Н·м^2·Кл^-2"}
        << "8,9875517862(14)·10^9" << "1,4 Н·м^2·Кл^-2" << "1,6·10^-10" << "вычислено: µ_0·c^2/4/ѕ"
        << "vacuum mag. permeability; speed of light in vacuum" << "";
    QTest::newRow("Sun's mass: computed")
        << QStringList{"Масса", "Солнца", "M_S", "1,988410(45)·10^30", "кг"} << "1,988410(45)·10^30"
        << "4,5·10^25 кг" << "2,3·10^-5" << "вычислено: 1,3271244·10^20/G"
        << "Newtonian constant of gravitation" << "";
    QTest::newRow("pi: mathematical")
        << QStringList{"Число пи", "(отношение окружности к диаметру)", "ѕ", "3,1415926535897932385", ""}
        << "3,1415926535897932385" << "" << "" << "математическая константа" << "" << "";
    QTest::newRow("G changed by the user")
        << WithValue(kGravitation, "6,67431(15)·10^-11") << "6,67431(15)·10^-11"
        << "1,5·10^-15 м^3·кг^-1·с^-2" << "2,2·10^-5" << recommended << "Newtonian constant of gravitation"
        << "отличается от CODATA 2022: 6,67430(15)·10^-11";
    QTest::newRow("G with another uncertainty")
        << WithValue(kGravitation, "6,67430(16)·10^-11") << "6,67430(16)·10^-11"
        << "1,6·10^-15 м^3·кг^-1·с^-2" << "2,4·10^-5" << recommended << "Newtonian constant of gravitation"
        << "отличается от CODATA 2022: 6,67430(15)·10^-11";
    QTest::newRow("G written otherwise, the same number")
        << WithValue(kGravitation, "0,0667430(15)·10^-9") << "0,0667430(15)·10^-9"
        << "1,5·10^-15 м^3·кг^-1·с^-2" << "2,2·10^-5" << recommended << "Newtonian constant of gravitation"
        << "";
    QTest::newRow("c changed by the user: no longer exact")
        << WithValue(kLight, "3·10^8") << "3·10^8" << "" << "" << defining << "speed of light in vacuum"
        << "отличается от CODATA 2022: 2,99792458·10^8";
    QTest::newRow("ħ with a digit less: differs")
        << WithValue(kReducedPlanck, "1,05457182·10^-34") << "1,05457182·10^-34" << "" << "" << expressed
        << "reduced Planck constant" << "отличается от CODATA 2022: 1,054571817...·10^-34";
    QTest::newRow("written by hand, measured")
        << QStringList{"Моя постоянная", "", "x", "1,50(25)·10^3", "м"} << "1,50(25)·10^3" << "2,5·10^2 м"
        << "1,7·10^-1" << "" << "" << "";
    QTest::newRow("written by hand, no uncertainty")
        << QStringList{"Моя постоянная", "", "x", "42", "м"} << "42" << "" << "" << "" << "" << "";
    QTest::newRow("written by hand, no number")
        << QStringList{"Моя постоянная", "", "x", "около сорока", "м"} << "около сорока" << "" << "" << ""
        << "" << "";
    QTest::newRow("a shipped name with another unit is not linked")
        << QStringList{"Скорость света", "в вакууме", "c", "299792,458", "км·с^-1"} << "299792,458" << ""
        << "" << "" << "" << "";
}

void ConstantCardTest::describesEntries()
{
    QFETCH(QStringList, row);
    QFETCH(QString, value);
    QFETCH(QString, uncertainty);
    QFETCH(QString, relative);
    QFETCH(QString, status);
    QFETCH(QString, source);
    QFETCH(QString, difference);

    const ConstantCard card = CardOf(row);
    QCOMPARE(card.name, row[0]);
    QCOMPARE(card.qualifier, row[1]);
    QCOMPARE(card.symbol, row[2]);
    QCOMPARE(card.unit, row[4]);
    QCOMPARE(card.value, value);
    QCOMPARE(card.uncertainty, uncertainty);
    QCOMPARE(card.relativeUncertainty, relative);
    QCOMPARE(card.status, status);
    QCOMPARE(card.source, source);
    QCOMPARE(card.difference, difference);
}

void ConstantCardTest::emptyRowGivesEmptyCard()
{
    QVERIFY(CardOf({"", "", "", "", ""}).isEmpty());
    QVERIFY(CardOf({}).isEmpty());
    QVERIFY(CardLines(CardOf({"", "", "", "", ""})).isEmpty());
}

// Each equivalent against the value NIST lists for it as a quantity of its
// own: every digit NIST gives, and the two of its uncertainty.
void ConstantCardTest::equivalentsMatchNist_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("unit");
    // the unit's prefix against NIST's unit: 10^prefix
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("quantity");
    // NIST rounds m_n c² from more digits than m_n shows: its last digit may
    // be one off from the rounding of m_n's own
    QTest::addColumn<int>("lastDigitSlack");

    QTest::newRow("m_e in MeV") << kElectronMass << "МэВ" << 0 << "electron mass energy equivalent in MeV" << 0;
    QTest::newRow("m_p in MeV") << kProtonMass << "МэВ" << 0 << "proton mass energy equivalent in MeV" << 0;
    QTest::newRow("m_n in MeV") << kNeutronMass << "МэВ" << 0 << "neutron mass energy equivalent in MeV" << 1;
    QTest::newRow("R∞ in Hz") << kRydberg << "Гц" << 0 << "Rydberg constant times c in Hz" << 0;
    QTest::newRow("eV in K, exact") << kElectronVolt << "К" << 0 << "electron volt-kelvin relationship" << 0;
    QTest::newRow("eV in THz, exact") << kElectronVolt << "ТГц" << 12 << "electron volt-hertz relationship" << 0;
    QTest::newRow("eV in m^-1, exact")
        << kElectronVolt << "м^-1" << 0 << "electron volt-inverse meter relationship" << 0;
    QTest::newRow("eV in kg, exact") << kElectronVolt << "кг" << 0 << "electron volt-kilogram relationship" << 0;
}

void ConstantCardTest::equivalentsMatchNist()
{
    QFETCH(QStringList, row);
    QFETCH(QString, unit);
    QFETCH(int, prefix);
    QFETCH(QString, quantity);
    QFETCH(int, lastDigitSlack);

    const NistEntry nist = NistListing(quantity);
    QVERIFY2(!nist.value.isEmpty(), qPrintable(quantity));
    const ConstantCard card = CardOf(row);
    QString ours;
    for (const ConstantCard::Equivalent &equivalent : card.equivalents) {
        if (equivalent.unit == unit)
            ours = equivalent.value;
    }
    QVERIFY2(!ours.isEmpty(), qPrintable(unit));

    QString oursUncertainty;
    const Significant got = OurSignificant(ours, prefix, &oursUncertainty);
    const Significant expected = NistSignificant(nist.value);
    const bool exact = nist.uncertainty == u"(exact)";
    QCOMPARE(got.leading, expected.leading);
    if (exact) {
        // every digit NIST gives, then more where NIST cuts
        QVERIFY2(got.digits.startsWith(expected.digits), qPrintable(ours + " / " + nist.value));
        QCOMPARE(ours.contains(QStringLiteral("...")), nist.value.contains(QStringLiteral("...")));
        QVERIFY(oursUncertainty.isEmpty());
        return;
    }
    QCOMPARE(got.digits.size(), expected.digits.size());
    QVERIFY2(std::abs(got.digits.toLongLong() - expected.digits.toLongLong()) <= lastDigitSlack,
             qPrintable(ours + " / " + nist.value));
    const QString nistUncertainty = NistSignificant(nist.uncertainty).digits;
    QCOMPARE(oursUncertainty, nistUncertainty);
}

// Exact values give 16 digits, "..." only where the number goes on.
void ConstantCardTest::exactEquivalents_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");

    QTest::newRow("eV in eV: 1")
        << kElectronVolt << "эВ" << "1";
    QTest::newRow("0 °C in J: ends within the digits")
        << QStringList{"Температура 0 °С", "в кельвинах (нуль шкалы Цельсия)", "T_0", "273,15", "К"} << "Дж"
        << "3,7712427435·10^-21";
    // 9192631770 × 6,62607015·10^-34 = 6,09110229711386655·10^-24
    QTest::newRow("Cs frequency in J: cut at 16 digits")
        << kHyperfine << "Дж" << "6,091102297113866...·10^-24";
    // 9192631770 h/e = 3,8017670260904994…·10^-5 эВ
    QTest::newRow("Cs frequency in µeV") << kHyperfine << "мкэВ" << "38,01767026090499...";
}

void ConstantCardTest::exactEquivalents()
{
    QFETCH(QStringList, row);
    QFETCH(QString, unit);
    QFETCH(QString, value);

    QString got;
    for (const ConstantCard::Equivalent &equivalent : CardOf(row).equivalents) {
        if (equivalent.unit == unit)
            got = equivalent.value;
    }
    QCOMPARE(got, value);
}

void ConstantCardTest::equivalentsOnlyInOtherUnits_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("units");

    QTest::newRow("m_e in kg") << kElectronMass << QStringList{"Дж", "МэВ", "Гц", "К", "м^-1"};
    QTest::newRow("m_e c² in MeV: no eV of any prefix")
        << kElectronRestEnergy << QStringList{"Дж", "Гц", "К", "м^-1", "кг"};
    QTest::newRow("eV in J") << kElectronVolt << QStringList{"эВ", "ТГц", "К", "м^-1", "кг"};
    QTest::newRow("Cs frequency in Hz") << kHyperfine << QStringList{"Дж", "мкэВ", "К", "м^-1", "кг"};
    QTest::newRow("R∞ in m^-1") << kRydberg << QStringList{"Дж", "эВ", "Гц", "К", "кг"};
    QTest::newRow("k in J/K: none") << kBoltzmann << QStringList{};
    QTest::newRow("G: none") << kGravitation << QStringList{};
    QTest::newRow("pi, dimensionless: none")
        << QStringList{"Число пи", "(отношение окружности к диаметру)", "ѕ", "3,1415926535897932385", ""}
        << QStringList{};
}

void ConstantCardTest::equivalentsOnlyInOtherUnits()
{
    QFETCH(QStringList, row);
    QFETCH(QStringList, units);

    QStringList got;
    for (const ConstantCard::Equivalent &equivalent : CardOf(row).equivalents)
        got << equivalent.unit;
    QCOMPARE(got, units);
}

void ConstantCardTest::latex_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("latex");

    QTest::newRow("G") << kGravitation
                       << R"(\qty{6.67430(15)e-11}{\metre\cubed\per\kilogram\per\second\squared})";
    QTest::newRow("m_e") << kElectronMass << R"(\qty{9.1093837139(28)e-31}{\kilogram})";
    QTest::newRow("ħ, cut: the digits without the dots")
        << kReducedPlanck << R"(\qty{1.054571817e-34}{\joule\second})";
    QTest::newRow("ħc in MeV fm: prefixes")
        << QStringList{"Постоянная Планка", "(приведённая), умноженная на c", "Ћ c", "197,3269804", "МэВ·фм"}
        << R"(\qty{197.3269804}{\mega\electronvolt\femto\metre})";
    QTest::newRow("Bohr magneton: J/T")
        << QStringList{"Магнетон Бора", "", "µ_B", "9,2740100657(29)·10^-24", "Дж·Тл^-1"}
        << R"(\qty{9.2740100657(29)e-24}{\joule\per\tesla})";
    QTest::newRow("σ: a fourth power")
        << QStringList{"Постоянная", "Стефана–Больцмана", "џ", "5,670374419·10^-8", "Вт·м^-2·К^-4"}
        << R"(\qty{5.670374419e-8}{\watt\per\metre\squared\per\kelvin\tothe{4}})";
    QTest::newRow("Z_0 in ohms") << QStringList{"Волновое сопротивление", "вакуума", "Z_0", "376,730313412(59)", "Ом"}
                                 << R"(\qty{376.730313412(59)}{\ohm})";
    QTest::newRow("γ_p/2π in MHz/T")
        << QStringList{"Гиромагнитное отношение", "протона, в мегагерцах на теслу", "ј_p/2ѕ", "42,577478461(18)",
                       "МГц·Тл^-1"}
        << R"(\qty{42.577478461(18)}{\mega\hertz\per\tesla})";
    QTest::newRow("dimensionless")
        << QStringList{"Постоянная тонкой структуры", "", "љ", "7,2973525643(11)·10^-3", ""}
        << R"(\num{7.2973525643(11)e-3})";
    QTest::newRow("an unknown unit: as text")
        << QStringList{"Моя постоянная", "", "x", "1,5·10^3", "попугай^2"} << R"(\num{1.5e3} попугай²)";
    QTest::newRow("digit groups and a negative value")
        << QStringList{"Моя постоянная", "", "x", "-149 597 870 700", "м"} << R"(\qty{-149597870700}{\metre})";
}

void ConstantCardTest::latex()
{
    QFETCH(QStringList, row);
    QFETCH(QString, latex);
    QCOMPARE(CardLatex(CardOf(row)), latex);
}

void ConstantCardTest::copiedTexts()
{
    QCOMPARE(CardValueText(CardOf(kGravitation)), QStringLiteral("6,67430(15)·10⁻¹¹ м³·кг⁻¹·с⁻²"));
    QCOMPARE(CardValueText(CardOf(kReducedPlanck)), QStringLiteral("1,054571817...·10⁻³⁴ Дж·с"));
    QCOMPARE(EquivalentNumber({"МэВ", "0,51099895069(16)"}, u'.'), QStringLiteral("0.51099895069"));
    QCOMPARE(EquivalentNumber({"ТГц", "241,7989242084918..."}, u','), QStringLiteral("241,7989242084918"));
    QCOMPARE(EquivalentNumber({"К", "1,160451812155008...·10^4"}, u'.'), QStringLiteral("1.160451812155008E4"));

    const QStringList lines = CardLines(CardOf(kElectronMass));
    QCOMPARE(lines.value(0), QStringLiteral("Масса покоя электрона  m_e = 9,1093837139(28)·10^-31 кг"));
    for (const char *line : {"Стандартная неопределённость: 2,8·10^-40 кг", "Относительная неопределённость: 3,1·10^-10",
                             "Статус: рекомендованное значение CODATA 2022", "Источник: electron mass"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    QVERIFY(lines.join(u'\n').contains(QStringLiteral("0,51099895069(16) МэВ")));
}

// The examples of DecimalNumber.h.
void ConstantCardTest::uncertaintyTextHeaderExamples_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("text");

    QTest::newRow("28 e-41") << "28" << -41 << "2,8·10^-40";
    QTest::newRow("5 e-3") << "5" << -3 << "5·10^-3";
    QTest::newRow("125: rounded half up") << "125" << 0 << "1,3·10^2";
    QTest::newRow("12 e-1: no power") << "12" << -1 << "1,2";
    QTest::newRow("30 e-12: the zero kept") << "30" << -12 << "3,0·10^-11";
    QTest::newRow("0028 e-41: leading zeros") << "0028" << -41 << "2,8·10^-40";
    QTest::newRow("996: rounded up to 1,0") << "996" << 0 << "1,0·10^3";
}

void ConstantCardTest::uncertaintyTextHeaderExamples()
{
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    QFETCH(QString, text);
    QCOMPARE(UncertaintyText({false, digits, exponent}, u','), text);
}

QTEST_APPLESS_MAIN(ConstantCardTest)
#include "tst_constant_card.moc"
