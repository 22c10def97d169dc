// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ConversionErrors.h"
#include "temperature/DecimalSeparator.h"
#include "temperature/ReadExtended.h"
#include "temperature/ReadSingle.h"
#include "temperature/RoundToSingle.h"
#include "temperature/WriteSingle.h"
#include "tests/temperature/RejectedNumbers.h"

#include <QtTest>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using namespace velmora;

namespace {

// Reinterprets a 32-bit pattern as a float, so rows can name exact values that no decimal literal
// spells plainly; for example, bits 1 is the smallest positive denormal.
float FromBits(quint32 bits)
{
    return std::bit_cast<float>(bits);
}

// Gives the raw bit pattern, so comparisons can tell -0.0f from 0.0f and demand an exact result. A
// float comparison alone treats the two zeros as equal.
quint32 Bits(float value)
{
    return std::bit_cast<quint32>(value);
}

// 1 + 2^-64, exactly halfway between 1 and the next long double.
QByteArray ExtendedTieAboveOne()
{
    // Nineteen zeros put the first significant digit at the twentieth decimal place, and the
    // digits stop exactly, so the text is the exact tie with nothing left over.
    return "1." + QByteArray(19, '0') + "542101086242752217003726400434970855712890625";
}

} // namespace

// Checks how floats are written as text and how text is read back as float or long double, under
// both decimal separators.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    // The separator set by SetDecimalSeparator is process-wide and is used by the one-argument
    // WriteSingle. Resetting it after each run keeps rows independent. separatorSetting relies on
    // this when it first checks for '.'.
    void cleanup() { SetDecimalSeparator('.'); }

    void separatorSetting_data();
    void separatorSetting();
    void writeSingle_data();
    void writeSingle();
    void readSingle_data();
    void readSingle();
    void readExtended_data();
    void readExtended();
    void rejectsText_data();
    void rejectsText();
    void overflows_data();
    void overflows();
    void roundToSingle();
    void ignoresProcessLocale();
    void writtenDigitsReadBack();
};

// Only ',' and '.' are kept; any other byte falls back to '.'. The rejected bytes include a digit,
// the exponent letter and a blank, all of which the reader already gives another meaning.
void TestNumberText::separatorSetting_data()
{
    QTest::addColumn<char>("requested");
    QTest::addColumn<char>("expected");
    QTest::newRow("comma kept") << ',' << ',';
    QTest::newRow("dot kept") << '.' << '.';
    QTest::newRow("unknown is dot") << '\0' << '.';
    QTest::newRow("digit is dot") << '7' << '.';
    QTest::newRow("exponent letter is dot") << 'e' << '.';
    QTest::newRow("blank is dot") << ' ' << '.';
    QTest::newRow("UTF-8 lead byte is dot") << '\xC2' << '.';
}

// Precondition: the separator starts at '.', which cleanup restores after every row.
void TestNumberText::separatorSetting()
{
    QFETCH(char, requested);
    QFETCH(char, expected);
    QCOMPARE(DecimalSeparator(), '.');
    SetDecimalSeparator(requested);
    QCOMPARE(DecimalSeparator(), expected);
}

// The rows show the written format. It uses up to 15 significant digits and drops trailing zeros.
// Decimal exponents -4 to 14 are written in fixed notation and others in scientific notation with
// 'E'. The exponent has no plus sign or leading zeros. Negative zero is written as "0", and
// special values as NAN, INF and -INF.
void TestNumberText::writeSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("integer") << 100.0f << '.' << QByteArray("100");
    QTest::newRow("fraction of 0.1") << 0.1f << '.' << QByteArray("0.100000001490116");
    // 0.00012f has decimal exponent -4, the lowest that stays fixed; its 15 significant digits are
    // 119999996968545.
    QTest::newRow("fixed, exponent -4") << 0.00012f << '.' << QByteArray("0.000119999996968545");
    QTest::newRow("scientific, exponent -5") << 0.0001f << '.' << QByteArray("9.99999974737875E-5");
    QTest::newRow("scientific, small") << 1.23e-5f << '.' << QByteArray("1.22999999803142E-5");
    QTest::newRow("fixed, exponent 14") << 1e14f << '.' << QByteArray("100000000376832");
    QTest::newRow("scientific, exponent 15") << 2e15f << '.' << QByteArray("1.99999997398221E15");
    QTest::newRow("scientific, large") << 1e20f << '.' << QByteArray("1.00000002004088E20");
    QTest::newRow("largest single") << FLT_MAX << '.' << QByteArray("3.40282346638529E38");
    QTest::newRow("whole digits padded with zeros") << 1e10f << '.' << QByteArray("10000000000");
    QTest::newRow("fraction above 1") << 80.6f << '.' << QByteArray("80.5999984741211");
    QTest::newRow("zero") << 0.0f << '.' << QByteArray("0");
    QTest::newRow("negative zero") << -0.0f << '.' << QByteArray("0");
    QTest::newRow("negative fixed") << -2.5f << '.' << QByteArray("-2.5");
    QTest::newRow("smallest denormal") << FromBits(1) << '.' << QByteArray("1.40129846432482E-45");
    QTest::newRow("negative denormal") << -FromBits(1) << '.' << QByteArray("-1.40129846432482E-45");
    // Exact 56044179147649449984 -> 18 digits ...4945|00 -> 15 digits rounds up.
    QTest::newRow("rounded twice, scientific") << FromBits(0x6042713b) << '.'
                                               << QByteArray("5.60441791476495E19");
    // Exact 0.0317151509225368499755859375.
    QTest::newRow("rounded twice, fixed") << FromBits(0x3d01e7bf) << '.'
                                          << QByteArray("0.0317151509225369");
    // The separator replaces only the decimal point; an integer has no fraction, so it is written
    // the same either way.
    QTest::newRow("comma, fixed") << 0.1f << ',' << QByteArray("0,100000001490116");
    QTest::newRow("comma, scientific") << 1e20f << ',' << QByteArray("1,00000002004088E20");
    QTest::newRow("comma, integer") << 212.0f << ',' << QByteArray("212");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << '.' << QByteArray("NAN");
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << '.' << QByteArray("INF");
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity() << '.'
                                       << QByteArray("-INF");
}

// Runs both overloads: first the one with an explicit separator, then the one-argument form after
// the global setting is changed. Both must give the same text.
void TestNumberText::writeSingle()
{
    QFETCH(float, value);
    QFETCH(char, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(WriteSingle(value, separator)), expected);
    SetDecimalSeparator(separator);
    QCOMPARE(QByteArray::fromStdString(WriteSingle(value)), expected);
}

void TestNumberText::readSingle_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<float>("expected");

    // The accepted grammar is shown by these rows. Blanks may surround the number, and a '+' or
    // '-' sign is optional. Either side of the separator may be empty, and a lone separator reads
    // as zero. An exponent letter or exponent sign with no digits after it counts as exponent 0.
    QTest::newRow("plain") << QByteArray("36.6") << '.' << 36.6f;
    QTest::newRow("blanks around") << QByteArray("  36.6  ") << '.' << 36.6f;
    QTest::newRow("comma separator") << QByteArray("36,6") << ',' << 36.6f;
    QTest::newRow("plus sign") << QByteArray("+5") << '.' << 5.0f;
    QTest::newRow("separator without fraction") << QByteArray("5.") << '.' << 5.0f;
    QTest::newRow("separator without whole") << QByteArray(".5") << '.' << 0.5f;
    QTest::newRow("lone separator") << QByteArray(".") << '.' << 0.0f;
    QTest::newRow("negative lone separator") << QByteArray("-.") << '.' << -0.0f;
    QTest::newRow("lone separator with exponent") << QByteArray(".e5") << '.' << 0.0f;
    QTest::newRow("negative zero") << QByteArray("-0") << '.' << -0.0f;
    QTest::newRow("leading zeros") << QByteArray("007") << '.' << 7.0f;
    QTest::newRow("exponent letter alone") << QByteArray("1e") << '.' << 1.0f;
    QTest::newRow("exponent sign alone") << QByteArray("1E-") << '.' << 1.0f;
    QTest::newRow("exponent upper case") << QByteArray("1E2") << '.' << 100.0f;
    QTest::newRow("exponent negative") << QByteArray("-25e-1 ") << '.' << -2.5f;
    // Leading zeros in the exponent are skipped, so ten exponent digits still give exponent 3.
    QTest::newRow("exponent zeros keep reading") << QByteArray("1e0000000003") << '.' << 1000.0f;
    // 4000 mantissa digits times 10^-4000 must come out exactly 1.0f.
    QTest::newRow("exponent of 4 digits") << QByteArray("1" + QByteArray(4000, '0') + "e-4000")
                                          << '.' << 1.0f;
    QTest::newRow("denormal") << QByteArray("1e-45") << '.' << FromBits(1);
    // Half the smallest denormal is about 7.006e-46, and 8e-46 lies above it, so the result rounds
    // up to bits 1.
    QTest::newRow("rounds up to denormal") << QByteArray("8e-46") << '.' << FromBits(1);
    QTest::newRow("too small for single") << QByteArray("5e-500") << '.' << 0.0f;
    // The only nonzero digit sits at the 100001st decimal place, which is far below any single, so
    // the result is 0.
    QTest::newRow("many zeros then a digit")
        << QByteArray("0." + QByteArray(100000, '0') + "1") << '.' << 0.0f;
    QTest::newRow("long mantissa") << QByteArray("3." + QByteArray(100000, '3')) << '.'
                                   << 10.0f / 3.0f;
    // FLT_MAX is about 3.40282347e38, and the midpoint to the next power step is about
    // 3.40282357e38. 3.4028235e38 lies between them, so it rounds down to FLT_MAX instead of
    // overflowing.
    QTest::newRow("just above FLT_MAX") << QByteArray("3.4028235e38") << '.' << FLT_MAX;
    // 1 + 2^-24 lies halfway between 1 and the next single.
    QTest::newRow("single tie to even") << QByteArray("1.000000059604644775390625") << '.'
                                        << 1.0f;
    // The excess over the tie is 1e-25. That is below half the long double spacing near 1 (2^-63,
    // about 1.08e-19), so once the value is held as long double it is the exact tie, which then
    // rounds to even at 1.0f.
    QTest::newRow("above tie within extended")
        << QByteArray("1.0000000596046447753906251") << '.' << 1.0f;
    // Here the excess is about 2.5e-17, large enough to survive in long double, so the value stays
    // above the tie and rounds up to the next single.
    QTest::newRow("above tie beyond extended") << QByteArray("1.0000000596046448") << '.'
                                               << std::nextafter(1.0f, 2.0f);
}

void TestNumberText::readSingle()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(float, expected);
    // The bit comparison makes the -0.0f rows and the denormal rows exact.
    QCOMPARE(Bits(ReadSingle(text.toStdString(), separator)), Bits(expected));
}

// The smallest long double is 2^-16445, about 3.645e-4951, and half of it is about 1.823e-4951.
// 1.9e-4951 therefore rounds up to denorm_min, and 1.8e-4951 rounds down to zero.
void TestNumberText::readExtended_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<long double>("expected");

    QTest::newRow("blanks, signs, exponent") << QByteArray(" -1.5e3 ") << '.' << -1500.0L;
    QTest::newRow("separator without fraction") << QByteArray("5.") << '.' << 5.0L;
    QTest::newRow("lone separator") << QByteArray(".") << '.' << 0.0L;
    QTest::newRow("exponent letter alone") << QByteArray("1e") << '.' << 1.0L;
    QTest::newRow("comma separator") << QByteArray("36,6") << ',' << 36.6L;
    QTest::newRow("beyond single") << QByteArray("5e500") << '.' << 5e500L;
    QTest::newRow("thousands of digits in range") << QByteArray("1" + QByteArray(4932, '0'))
                                                  << '.' << 1e4932L;
    QTest::newRow("largest extended") << QByteArray("1.18973149535723176502e4932") << '.'
                                      << std::numeric_limits<long double>::max();
    QTest::newRow("smallest extended") << QByteArray("3.64519953188247460253e-4951") << '.'
                                       << std::numeric_limits<long double>::denorm_min();
    QTest::newRow("just over half the smallest") << QByteArray("1.9e-4951") << '.'
                                                 << std::numeric_limits<long double>::denorm_min();
    QTest::newRow("below half the smallest") << QByteArray("1.8e-4951") << '.' << 0.0L;
    QTest::newRow("far below smallest extended") << QByteArray("1e-4960") << '.' << 0.0L;
    // The result underflows to zero but keeps its minus sign; readExtended checks this with
    // signbit.
    QTest::newRow("negative exponent limit") << QByteArray("-1e-4999") << '.' << -0.0L;
    QTest::newRow("tie to even") << ExtendedTieAboveOne() << '.' << 1.0L;
    // The deciding digit comes 50000 places after the tie, so the reader must look at every digit
    // to round up correctly.
    QTest::newRow("tie, nonzero digit far away")
        << ExtendedTieAboveOne() + QByteArray(50000, '0') + "1" << '.'
        << std::nextafter(1.0L, 2.0L);
    // The tie's last digit is lowered by one and followed by 50000 nines, so the text stays below
    // the tie and gives 1.0L.
    QTest::newRow("just below tie, many digits")
        << QByteArray("1." + QByteArray(19, '0') + "542101086242752217003726400434970855712890624"
                      + QByteArray(50000, '9'))
        << '.' << 1.0L;
}

void TestNumberText::readExtended()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(long double, expected);
    const long double value = ReadExtended(text.toStdString(), separator);
    // signbit is compared first because -0.0L == 0.0L. Plain == then demands an exact value.
    QCOMPARE(std::signbit(value), std::signbit(expected));
    QVERIFY(value == expected);
}

void TestNumberText::rejectsText_data()
{
    // The rows come from the shared helper, which provides the text and separator columns fetched
    // below.
    AddRejectedNumberRows();
}

void TestNumberText::rejectsText()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    // Only InvalidNumberText is caught here, and its message must match NotANumberMessage for the
    // same text. A normal return fails the row.
    try {
        ReadSingle(text.toStdString(), separator);
        QFAIL("read as a number");
    } catch (const InvalidNumberText& error) {
        QCOMPARE(QByteArray(error.what()), NotANumberMessage(text));
    }
}

// 1 followed by 4932 zeros fits in long double, as readExtended shows, but not in a single, so it
// must overflow here.
void TestNumberText::overflows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("5e500") << QByteArray("5e500");
    QTest::newRow("just past the halfway above FLT_MAX") << QByteArray("3.4028236e38");
    QTest::newRow("negative") << QByteArray(" -1e39 ");
    QTest::newRow("thousands of digits") << QByteArray("1" + QByteArray(4932, '0'));
}

void TestNumberText::overflows()
{
    QFETCH(QByteArray, text);
    try {
        ReadSingle(text.toStdString(), '.');
        QFAIL("no overflow");
    } catch (const FloatOverflow& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("Floating point overflow"));
    }
}

// RoundToSingle uses the same rules as reading. 3.4028235e38L rounds to FLT_MAX. 1e-46L is below
// half the smallest denormal, so it gives +0. 1e39L throws FloatOverflow.
void TestNumberText::roundToSingle()
{
    QCOMPARE(RoundToSingle(0.1L), 0.1f);
    QCOMPARE(RoundToSingle(3.4028235e38L), FLT_MAX);
    QCOMPARE(Bits(RoundToSingle(1e-46L)), Bits(0.0f));
    QVERIFY_THROWS_EXCEPTION(FloatOverflow, RoundToSingle(1e39L));
}

// A Qt program runs under the user's locale, where the C library may expect
// a comma in numbers.
void TestNumberText::ignoresProcessLocale()
{
    const char* found = nullptr;
    // Takes the first locale name that setlocale accepts. A null return leaves the locale
    // unchanged.
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        QSKIP("no locale with a decimal comma installed");
    // The destructor puts the C locale back when the scope ends, including the early return after
    // a failed QCOMPARE.
    struct Restore
    {
        ~Restore() { std::setlocale(LC_ALL, "C"); }
    } restore;
    // Checks that the C library really expects a comma; otherwise the checks below would prove
    // nothing.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));

    // The results must follow only the separator argument, whatever the C locale's decimal point
    // is.
    QCOMPARE(ReadSingle("36.6", '.'), 36.6f);
    QCOMPARE(ReadSingle("36,6", ','), 36.6f);
    QCOMPARE(QByteArray::fromStdString(WriteSingle(0.1f, '.')), QByteArray("0.100000001490116"));
    QCOMPARE(QByteArray::fromStdString(WriteSingle(1e20f, ',')),
             QByteArray("1,00000002004088E20"));
}

// Fifteen digits are more than the nine a single needs, so every value
// written must read back to itself. Exponent fields 0 (denormals) to 254,
// both signs, random significands plus both ends.
void TestNumberText::writtenDigitsReadBack()
{
    // A fixed seed makes every run check the same values.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<quint32> significand(0, (1u << 23) - 1);
    int checked = 0;
    for (quint32 sign = 0; sign < 2; ++sign) {
        // Negative values use the comma, so both separators are covered.
        const char separator = sign ? ',' : '.';
        // Exponent field 255 is left out, because it holds infinities and NaNs.
        for (quint32 exponent = 0; exponent < 255; ++exponent) {
            for (int i = 0; i < 4098; ++i) {
                // Row 0 takes the lowest significand and row 1 the highest. The other 4096 rows
                // draw random significands, which makes 4098 per exponent.
                const quint32 low = i == 0 ? 0 : i == 1 ? (1u << 23) - 1 : significand(random);
                const float value = FromBits(sign << 31 | exponent << 23 | low);
                const std::string text = WriteSingle(value, separator);
                const float back = ReadSingle(text, separator);
                // Negative zero is written as "0" and reads back as +0. For zero, == is enough,
                // but every other value must keep its exact bits.
                if (back != value || (value != 0 && Bits(back) != Bits(value))) {
                    QFAIL(qPrintable(QStringLiteral("%1 written as %2 reads back as %3")
                                         .arg(Bits(value), 8, 16, QLatin1Char('0'))
                                         .arg(QString::fromStdString(text))
                                         .arg(Bits(back), 8, 16, QLatin1Char('0'))));
                }
                ++checked;
            }
        }
    }
    // 2 signs × 255 exponents × 4098 significands = 2089980 values checked.
    QCOMPARE(checked, 2 * 255 * 4098);
}

// Builds main without creating a Qt application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
