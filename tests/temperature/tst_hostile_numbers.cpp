// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ConversionErrors.h"
#include "temperature/ConvertTemperature.h"
#include "temperature/DecimalSeparator.h"

#include <QtTest>

using namespace velmora;

namespace {

const QByteArray kCelsius = "Цельсий";
const QByteArray kKelvin = "Кельвин";
const QByteArray kFahrenheit = "Фарингейт";
const QByteArray kOverflow = "Floating point overflow";

QByteArray NotANumber(const QByteArray &input)
{
    return "'" + input + "' is not a valid floating point value";
}

QByteArray Utf8(const char16_t *text)
{
    return QString::fromUtf16(text).toUtf8();
}

} // namespace

class TestHostileNumbers : public QObject
{
    Q_OBJECT

private slots:
    void convertsOrNamesTheError_data();
    void convertsOrNamesTheError();
};

void TestHostileNumbers::convertsOrNamesTheError_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("error");

    const auto toKelvin = [](const char *tag, const QByteArray &input, const QByteArray &result) {
        QTest::newRow(tag) << '.' << kCelsius << kKelvin << input << result << QByteArray();
    };
    const auto refused = [](const char *tag, const QByteArray &input, char separator = '.') {
        QTest::newRow(tag) << separator << kCelsius << kKelvin << input << QByteArray()
                           << NotANumber(input);
    };
    const auto overflows = [](const char *tag, const QByteArray &input) {
        QTest::newRow(tag) << '.' << kCelsius << kKelvin << input << QByteArray() << kOverflow;
    };
    const QByteArray zeros(100000, '0');

    // 100,000 characters
    refused("100,000 digits", QByteArray(100000, '7'));
    refused("100,000 blanks", QByteArray(100000, ' '));
    refused("1 and 100,000 zeros", "1" + zeros);
    refused("100,000 letters e", QByteArray(100000, 'e'));
    toKelvin("0. then 100,000 zeros and 1", "0." + zeros + "1", "273");
    toKelvin("36.6 and 100,000 zeros", "36.6" + zeros, "309.600006103516");
    toKelvin("100,000 zeros and 36.6", zeros + "36.6", "309.600006103516");
    toKelvin("100,000 blanks around 2", QByteArray(50000, ' ') + "2" + QByteArray(50000, ' '), "275");
    // exponent digits go on being read while the exponent stays below 500
    toKelvin("exponent of 100,000 zeros and 7", "1e" + zeros + "7", "10000273");
    QTest::newRow("98.6 and 100,000 zeros, Fahrenheit")
        << '.' << kFahrenheit << kCelsius << "98.6" + zeros << QByteArray("37") << QByteArray();

    // letters outside ASCII, and bytes that are not UTF-8
    refused("Cyrillic e as exponent", Utf8(u"1\u04355"));
    refused("Greek capital epsilon as exponent", Utf8(u"1\u03955"));
    refused("Arabic-Indic digit", Utf8(u"\u0663"));
    refused("fullwidth digit", Utf8(u"\uff11"));
    refused("minus sign", Utf8(u"\u22125"));
    refused("no-break space after", Utf8(u"36.6\u00a0"));
    refused("Windows-1251 letter", "\xc0");
    refused("lone UTF-8 continuation byte", "36\x80.6");
    refused("overlong UTF-8 full stop", "36\xc0\xae" "6");
    refused("byte FF", "\xff" "36");

    // control characters
    refused("vertical tab before", "\v36.6");
    refused("line feed after", "36.6\n");
    refused("carriage return after", "36.6\r");
    refused("Ctrl-Z after", "36.6\x1a");
    refused("DEL", "\x7f");
    refused("escape sequence", "\x1b[31m36.6");

    // a separator alone is a zero, but only the current one
    toKelvin("lone full stop", ".", "273");
    toKelvin("lone full stop in blanks", "  .  ", "273");
    refused("lone comma with full stop", ",");
    refused("lone full stop with comma", ".", ',');
    refused("two separators", "..");
    QTest::newRow("lone comma with comma")
        << ',' << kCelsius << kKelvin << QByteArray(",") << QByteArray("273") << QByteArray();

    // exponents and mantissas beyond single, within and beyond extended
    overflows("1e39", "1e39");
    overflows("exponent 499", "1e+0499");
    overflows("exponent 4931", "1e4931");
    overflows("negative, exponent 4932", "-1e4932");
    overflows("40 nines", QByteArray(40, '9'));
    // rounded to extended first, which lands on the tie and rounds up
    overflows("one below the tie above the largest single", "340282356779733661637539395458142568447");
    toKelvin("an extended step below that tie", "340282356779733661619092651384433016832",
             "3.40282346638529E38");
    toKelvin("exponent -499", "1e-499", "273");
    toKelvin("exponent -4950", "-1e-4950", "273");
    refused("exponent 5000", "1e5000");
    refused("exponent -5000", "1e-5000");
    refused("beyond extended", "1.2e4932");
    refused("100,000 digits, exponent -500", QByteArray(100000, '1') + "e-500");
}

void TestHostileNumbers::convertsOrNamesTheError()
{
    QFETCH(char, separator);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, error);
    SetDecimalSeparator(separator);

    std::string converted;
    std::string message;
    try {
        converted = ConvertTemperature(from.toStdString(), to.toStdString(), input.toStdString());
    } catch (const InvalidNumberText &e) {
        message = e.what();
    } catch (const FloatOverflow &e) {
        message = e.what();
    }

    QCOMPARE(QByteArray::fromStdString(converted), result);
    QCOMPARE(QByteArray::fromStdString(message), error);
}

QTEST_APPLESS_MAIN(TestHostileNumbers)
#include "tst_hostile_numbers.moc"
