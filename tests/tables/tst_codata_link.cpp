// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CodataLink.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(CodataLink)
Q_DECLARE_METATYPE(std::optional<QList<CodataLink>>)

using Source = CodataLink::Source;

class CodataLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void shippedLinksAreBuiltIn();
};

void CodataLinkTest::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QList<CodataLink>>>("links");

    const CodataLink g{"Гравитационная постоянная", "", "G", "м^3·кг^-1·с^-2", Source::Codata,
                       "Newtonian constant of gravitation", "m^3 kg^-1 s^-2"};
    const CodataLink parsec{"Парсек", "", "пк", "м", Source::Derived, "149597870700 * 648000 / pi", ""};
    const QString gLine = "Гравитационная постоянная\t\tG\tм^3·кг^-1·с^-2\tcodata\t"
                          "Newtonian constant of gravitation\tm^3 kg^-1 s^-2";
    const QString parsecLine = "Парсек\t\tпк\tм\tderived\t149597870700 * 648000 / pi\t";

    QTest::newRow("codata") << gLine << std::optional(QList{g});
    QTest::newRow("derived") << parsecLine << std::optional(QList{parsec});
    QTest::newRow("comments and empty lines say nothing")
        << "# a comment\n\n" + gLine + "\n# another\n" + parsecLine + "\n"
        << std::optional(QList{g, parsec});
    QTest::newRow("each source by name")
        << "a\t\ta\t\tiau\tIAU 2015 B3\t\nb\t\tb\t\tdefined\t0 °C\t\nc\t\tc\t\tmath\tpi\t"
        << std::optional(QList<CodataLink>{{"a", "", "a", "", Source::Iau, "IAU 2015 B3", ""},
                                           {"b", "", "b", "", Source::Defined, "0 °C", ""},
                                           {"c", "", "c", "", Source::Math, "pi", ""}});
    QTest::newRow("nothing") << "" << std::optional(QList<CodataLink>());
    QTest::newRow("three fields") << "a\tb\tc" << std::optional<QList<CodataLink>>();
    QTest::newRow("eight fields") << parsecLine + "\tmore" << std::optional<QList<CodataLink>>();
    QTest::newRow("unknown source") << "a\t\ta\t\tguessed\tx\t" << std::optional<QList<CodataLink>>();
}

void CodataLinkTest::parses()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QList<CodataLink>>, links);
    QCOMPARE(ParseCodataLinks(text), links);
}

// The program reads the very file the script reads.
void CodataLinkTest::shippedLinksAreBuiltIn()
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tables/CodataLink.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QList<CodataLink>> fromFile = ParseCodataLinks(QString::fromUtf8(file.readAll()));
    QVERIFY(fromFile);
    QVERIFY(!fromFile->isEmpty());
    QCOMPARE(ShippedCodataLinks(), *fromFile);
    QSet<QPair<QString, QString>> names;
    for (const CodataLink &link : *fromFile) {
        QVERIFY2(!names.contains({link.name, link.refinement}), qPrintable(link.name));
        names.insert({link.name, link.refinement});
        // a NIST unit beside every unit of a CODATA value, and only there
        QCOMPARE(link.nistUnit.isEmpty(), link.source != Source::Codata || link.unit.isEmpty());
    }
}

QTEST_APPLESS_MAIN(CodataLinkTest)
#include "tst_codata_link.moc"
