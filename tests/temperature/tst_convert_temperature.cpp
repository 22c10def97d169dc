// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ConversionErrors.h"
#include "temperature/ConvertScales.h"
#include "temperature/ConvertTemperature.h"
#include "temperature/DecimalSeparator.h"
#include "temperature/Scales.h"
#include "tests/temperature/RejectedNumbers.h"

#include <QtTest>

#include <stdexcept>

using namespace velmora;

namespace {

const QByteArray C = "Цельсий";
const QByteArray K = "Кельвин";
const QByteArray F = "Фарингейт";
const QByteArray R = "Реомюр";

QByteArray Convert(const QByteArray& from, const QByteArray& to, const QByteArray& input)
{
    return QByteArray::fromStdString(
        ConvertTemperature(from.toStdString(), to.toStdString(), input.toStdString()));
}

} // namespace

class TestConvertTemperature : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator('.'); }

    void referencePairs_data();
    void referencePairs();
    void edgeCases_data();
    void edgeCases();
    void rejectsText_data();
    void rejectsText();
    void overflows_data();
    void overflows();
    void scaleNames();
    void scaleSteps();
    void windowAnswers_data();
    void windowAnswers();
};

void TestConvertTemperature::referencePairs_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Celsius to Kelvin") << C << K << QByteArray("36.6") << QByteArray("309.600006103516");
    QTest::newRow("Celsius to Fahrenheit") << C << F << QByteArray("100") << QByteArray("212");
    QTest::newRow("Celsius to Reaumur") << C << R << QByteArray("20") << QByteArray("16");
    QTest::newRow("Kelvin to Celsius") << K << C << QByteArray("0") << QByteArray("-273");
    QTest::newRow("Kelvin to Fahrenheit") << K << F << QByteArray("300") << QByteArray("80.5999984741211");
    QTest::newRow("Kelvin to Reaumur") << K << R << QByteArray("373") << QByteArray("80");
    QTest::newRow("Fahrenheit to Celsius") << F << C << QByteArray("-40") << QByteArray("-40");
    QTest::newRow("Fahrenheit to Kelvin") << F << K << QByteArray("212") << QByteArray("373");
    QTest::newRow("Fahrenheit to Reaumur") << F << R << QByteArray("212") << QByteArray("80");
    QTest::newRow("Reaumur to Celsius") << R << C << QByteArray("80") << QByteArray("100");
    QTest::newRow("Reaumur to Kelvin") << R << K << QByteArray("80") << QByteArray("373");
    QTest::newRow("Reaumur to Fahrenheit") << R << F << QByteArray("80") << QByteArray("212");
}

void TestConvertTemperature::referencePairs()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(Convert(from, to, input), expected);
}

void TestConvertTemperature::edgeCases_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("comma read and written") << ',' << C << K << QByteArray("36,6")
                                            << QByteArray("309,600006103516");
    QTest::newRow("comma in a written fraction") << ',' << K << F << QByteArray("300")
                                                 << QByteArray("80,5999984741211");
    QTest::newRow("comma, scientific") << ',' << C << C << QByteArray("1e20")
                                       << QByteArray("1,00000002004088E20");
    QTest::newRow("blanks around") << '.' << C << K << QByteArray("  36.6  ")
                                   << QByteArray("309.600006103516");
    QTest::newRow("plus sign") << '.' << C << C << QByteArray("+5") << QByteArray("5");
    QTest::newRow("separator without fraction") << '.' << C << C << QByteArray("5.") << QByteArray("5");
    QTest::newRow("separator without whole") << '.' << C << C << QByteArray(".5") << QByteArray("0.5");
    QTest::newRow("exponent letter alone") << '.' << C << C << QByteArray("1e") << QByteArray("1");
    QTest::newRow("lone separator") << '.' << C << K << QByteArray(".") << QByteArray("273");
    QTest::newRow("absolute zero") << '.' << C << K << QByteArray("-273") << QByteArray("0");
    QTest::newRow("body temperature") << '.' << F << C << QByteArray("98.6") << QByteArray("37");
    QTest::newRow("boiling to Reaumur") << '.' << C << R << QByteArray("100") << QByteArray("80");
    QTest::newRow("boiling back from Reaumur") << '.' << R << C << QByteArray("80") << QByteArray("100");
    QTest::newRow("denormal stays") << '.' << C << C << QByteArray("1e-45")
                                    << QByteArray("1.40129846432482E-45");
    QTest::newRow("too small becomes zero") << '.' << C << C << QByteArray("5e-500") << QByteArray("0");
    QTest::newRow("negative zero") << '.' << C << C << QByteArray("-0") << QByteArray("0");
    QTest::newRow("just above FLT_MAX") << '.' << C << C << QByteArray("3.4028235e38")
                                        << QByteArray("3.40282346638529E38");
}

void TestConvertTemperature::edgeCases()
{
    QFETCH(char, separator);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    SetDecimalSeparator(separator);
    QCOMPARE(Convert(from, to, input), expected);
}

void TestConvertTemperature::rejectsText_data()
{
    AddRejectedNumberRows();
}

void TestConvertTemperature::rejectsText()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    SetDecimalSeparator(separator);
    try {
        Convert(C, K, text);
        QFAIL("converted");
    } catch (const InvalidNumberText& error) {
        QCOMPARE(QByteArray(error.what()), NotANumberMessage(text));
    }
}

void TestConvertTemperature::overflows_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("reading, beyond single") << C << C << QByteArray("5e500");
    QTest::newRow("reading, Celsius to Kelvin") << C << K << QByteArray("1e39");
    QTest::newRow("first step, Reaumur to Celsius") << R << C << QByteArray("3e38");
    QTest::newRow("last step, Celsius to Fahrenheit") << C << F << QByteArray("3e38");
    QTest::newRow("last step, negative") << C << F << QByteArray("-3e38");
}

void TestConvertTemperature::overflows()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, input);
    try {
        Convert(from, to, input);
        QFAIL("no overflow");
    } catch (const FloatOverflow& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("Floating point overflow"));
    }
}

void TestConvertTemperature::scaleNames()
{
    QCOMPARE(kScaleNames.size(), std::size_t(4));
    const QByteArray names[] = {C, K, F, R};
    const Scale scales[] = {Scale::Celsius, Scale::Kelvin, Scale::Fahrenheit, Scale::Reaumur};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QByteArray::fromStdString(std::string(kScaleNames[i])), names[i]);
        QVERIFY(ScaleFromName(names[i].toStdString()) == scales[i]);
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ScaleFromName("Celsius"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ConvertTemperature("Цельсий", "Ранкин", "1"));
}

void TestConvertTemperature::scaleSteps()
{
    QCOMPARE(ToCelsius(Scale::Fahrenheit, 212.0f), 100.0f);
    QCOMPARE(FromCelsius(Scale::Kelvin, 36.6f), 309.600006103516f);
    QVERIFY_THROWS_EXCEPTION(FloatOverflow, ToCelsius(Scale::Reaumur, 3e38f));
    QVERIFY_THROWS_EXCEPTION(FloatOverflow, FromCelsius(Scale::Fahrenheit, 3e38f));
}

// What the window and the command line both show, from the examples of
// ConvertScales.h.
void TestConvertTemperature::windowAnswers_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("error");

    const QByteArray same = "У Вас одинаковые системы температур! По этому величина остается прежней!";
    QTest::newRow("C to K") << C << K << QByteArray("36.6") << QByteArray("309.600006103516")
                            << QByteArray() << QByteArray();
    QTest::newRow("empty") << C << K << QByteArray() << QByteArray()
                           << QByteArray("Какую величину переводить?") << QByteArray();
    QTest::newRow("empty, equal scales") << R << R << QByteArray() << QByteArray()
                                         << QByteArray("Какую величину переводить?") << QByteArray();
    QTest::newRow("equal scales keep the text") << R << R << QByteArray(" 5x") << QByteArray(" 5x")
                                                << same << QByteArray();
    QTest::newRow("no number") << C << K << QByteArray("abc") << QByteArray() << QByteArray()
                               << QByteArray("'abc' is not a valid floating point value.");
    QTest::newRow("overflow") << R << C << QByteArray("3e38") << QByteArray() << QByteArray()
                              << QByteArray("Floating point overflow.");
}

void TestConvertTemperature::windowAnswers()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, value);
    const ScaleConversion answer = ConvertBetweenScales(from.toStdString(), to.toStdString(),
                                                        value.toStdString());
    QTEST(QByteArray::fromStdString(answer.result), "result");
    QTEST(QByteArray::fromStdString(answer.message), "message");
    QTEST(QByteArray::fromStdString(answer.error), "error");
}

QTEST_APPLESS_MAIN(TestConvertTemperature)
#include "tst_convert_temperature.moc"
