// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SymbolText.h"

#include <QTest>

using namespace velmora;

namespace {

// Runs as one string: normal text as it is, "^" or "_" before a raised or
// lowered run, "|" between runs, so a failure shows the whole split.
QString Describe(const QList<SymbolRun> &runs)
{
    QStringList parts;
    for (const SymbolRun &run : runs) {
        switch (run.position) {
        case SymbolRun::Normal:
            parts << run.text;
            break;
        case SymbolRun::Superscript:
            parts << u'^' + run.text;
            break;
        case SymbolRun::Subscript:
            parts << u'_' + run.text;
            break;
        }
    }
    return parts.join(u'|');
}

} // namespace

class SymbolTextTest : public QObject
{
    Q_OBJECT

private slots:
    void symbolChar_data();
    void symbolChar();
    void runs_data();
    void runs();
    void plainText_data();
    void plainText();
};

void SymbolTextTest::symbolChar_data()
{
    QTest::addColumn<QChar>("decoded");
    QTest::addColumn<QChar>("drawn");

    QTest::newRow("Ђ Delta") << QChar(u'Ђ') << QChar(0x0394);
    QTest::newRow("Ѓ Phi") << QChar(u'Ѓ') << QChar(0x03A6);
    QTest::newRow("ѓ phi") << QChar(u'ѓ') << QChar(0x03C6);
    QTest::newRow("Љ lambda") << QChar(u'Љ') << QChar(0x03BB);
    QTest::newRow("Њ nu") << QChar(u'Њ') << QChar(0x03BD);
    QTest::newRow("Ќ kappa") << QChar(u'Ќ') << QChar(0x03BA);
    QTest::newRow("Ћ h-bar") << QChar(u'Ћ') << QChar(0x0127);
    QTest::newRow("Џ infinity") << QChar(u'Џ') << QChar(0x221E);
    QTest::newRow("ђ delta") << QChar(u'ђ') << QChar(0x03B4);
    QTest::newRow("љ alpha") << QChar(u'љ') << QChar(0x03B1);
    QTest::newRow("њ eta") << QChar(u'њ') << QChar(0x03B7);
    QTest::newRow("ќ theta") << QChar(u'ќ') << QChar(0x03B8);
    QTest::newRow("ћ epsilon") << QChar(u'ћ') << QChar(0x03B5);
    QTest::newRow("џ sigma") << QChar(u'џ') << QChar(0x03C3);
    QTest::newRow("Ј Omega") << QChar(u'Ј') << QChar(0x03A9);
    QTest::newRow("ј gamma") << QChar(u'ј') << QChar(0x03B3);
    QTest::newRow("Ѕ rho") << QChar(u'Ѕ') << QChar(0x03C1);
    QTest::newRow("ѕ pi") << QChar(u'ѕ') << QChar(0x03C0);
    QTest::newRow("micro sign mu") << QChar(0x00B5) << QChar(0x03BC);
    // Letters of the other Cyrillic alphabets and everything else stay.
    QTest::newRow("Russian ж") << QChar(u'ж') << QChar(u'ж');
    QTest::newRow("Ukrainian ї") << QChar(u'ї') << QChar(u'ї');
    QTest::newRow("Belarusian ў") << QChar(u'ў') << QChar(u'ў');
    QTest::newRow("Latin j") << QChar(u'j') << QChar(u'j');
    QTest::newRow("middle dot") << QChar(0x00B7) << QChar(0x00B7);
}

void SymbolTextTest::symbolChar()
{
    QFETCH(QChar, decoded);
    QFETCH(QChar, drawn);
    QCOMPARE(SymbolChar(decoded), drawn);
}

void SymbolTextTest::runs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs");

    // The examples of SymbolText.h.
    QTest::newRow("10^-34") << "10^-34" << "10|^-34";
    QTest::newRow("м^3") << "м^3" << "м|^3";
    QTest::newRow("2^1/2") << "2^1/2" << "2|^1/2";
    QTest::newRow("e^x+1") << "e^x+1" << "e|^x|+1";
    QTest::newRow("a^b") << "a^b" << "a|^b";
    QTest::newRow("x^") << "x^" << "x^";
    QTest::newRow("a^-b") << "a^-b" << "a^-b";
    QTest::newRow("m_e") << "m_e" << "m|_e";
    QTest::newRow("R_Џ") << "R_Џ" << "R|_∞";
    QTest::newRow("GM_☉") << "GM_☉" << "GM|_☉";
    QTest::newRow("R_∞ written as itself") << "R_∞" << "R|_∞";
    QTest::newRow("g_⊕ written as itself") << "g_⊕" << "g|_⊕";
    QTest::newRow("m_p/m_e") << "m_p/m_e" << "m|_p|/m|_e";
    QTest::newRow("m_e c^2") << "m_e c^2" << "m|_e| c|^2";
    QTest::newRow("ћ_0") << "ћ_0" << "ε|_0";

    QTest::newRow("unit chain") << "м^3·кг^-1·с^-2" << "м|^3|·кг|^-1|·с|^-2";
    QTest::newRow("plus sign raised") << "10^+5" << "10|^+5";
    QTest::newRow("slash without denominator") << "2^1/x" << "2|^1|/x";
    QTest::newRow("one letter raised") << "e^xy" << "e|^x|y";
    QTest::newRow("caret before space") << "a^ 2" << "a^ 2";
    QTest::newRow("lone sign") << "a^+" << "a^+";
    QTest::newRow("underscore at end") << "a_" << "a_";
    QTest::newRow("underscore before sign") << "a_-1" << "a_-1";
    QTest::newRow("subscript of letters and digits") << "K_J90/2" << "K|_J90|/2";
    QTest::newRow("Cyrillic subscript") << "GM_С" << "GM|_С";
    QTest::newRow("mixed subscript") << "R_eЗ" << "R|_eЗ";
    QTest::newRow("Greek raised") << "x^љ" << "x|^α";
    QTest::newRow("micro sign") << "\u00B5_B" << "μ|_B";
    QTest::newRow("Greek in both") << "ЂЊ_Cs" << "Δν|_Cs";
    QTest::newRow("raised then lowered") << "sin^2ќ_W" << "sin|^2|θ|_W";
    QTest::newRow("lowered then raised") << "x_i^2" << "x|_i|^2";
    QTest::newRow("two carets") << "a^^2" << "a^|^2";
    QTest::newRow("line feed ends a superscript") << "м·с^-1\nкг" << "м·с|^-1|\nкг";
    QTest::newRow("inner line feed") << "a\nb" << "a\nb";
    QTest::newRow("empty") << "" << "";
}

void SymbolTextTest::runs()
{
    QFETCH(QString, text);
    QFETCH(QString, runs);
    QCOMPARE(Describe(SymbolRuns(text)), runs);
}

void SymbolTextTest::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");

    // The examples of SymbolText.h.
    QTest::newRow("м^3·кг^-1·с^-2") << "м^3·кг^-1·с^-2" << "м³·кг⁻¹·с⁻²";
    QTest::newRow("R_Џ") << "R_Џ" << "R_∞";
    QTest::newRow("2^1/2") << "2^1/2" << "2^1/2";
    QTest::newRow("e^x") << "e^x" << "e^x";
    QTest::newRow("x^n") << "x^n" << "xⁿ";

    QTest::newRow("every digit raised") << "x^0123456789" << "x⁰¹²³⁴⁵⁶⁷⁸⁹";
    QTest::newRow("plus raised") << "10^+5" << "10⁺⁵";
    QTest::newRow("i raised") << "x^i" << "xⁱ";
    QTest::newRow("Greek raised") << "x^љ" << "x^α";
    QTest::newRow("value") << "6,62607015·10^-34" << "6,62607015·10⁻³⁴";
    QTest::newRow("Greek and subscript") << "ЂЊ_Cs" << "Δν_Cs";
    QTest::newRow("micro sign") << "\u00B5_0" << "μ_0";
    QTest::newRow("literal caret") << "a^-b" << "a^-b";
    QTest::newRow("unit with a minus raised") << "Вт·м^-2" << "Вт·м⁻²";
    QTest::newRow("Greek letter alone") << "Ћ" << "ħ";
}

void SymbolTextTest::plainText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(SymbolPlainText(text), plain);
}

QTEST_GUILESS_MAIN(SymbolTextTest)
#include "tst_symbol_text.moc"
