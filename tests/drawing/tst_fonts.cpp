// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"

#include <QFontInfo>
#include <QtTest>

using namespace velmora;

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void fontFamilies_data();
    void fontFamilies();
    void oldNameDrawsAsPixelFont_data();
    void oldNameDrawsAsPixelFont();
};

void FontsTest::fontFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expected");

    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
    QTest::newRow("MS Sans Serif missing") << "MS Sans Serif" << QStringList{"DejaVu Sans"} << sans;
    QTest::newRow("MS Sans Serif installed")
        << "MS Sans Serif" << QStringList{"DejaVu Sans", "MS Sans Serif"}
        << QStringList{"MS Sans Serif"} + sans;
    QTest::newRow("Arial missing") << "Arial" << QStringList{"Liberation Sans"} << sans;
    QTest::newRow("Arial installed") << "Arial" << QStringList{"Arial", "DejaVu Sans"}
                                     << QStringList{"Arial"} + sans;
    // The installed check ignores case, yet the name is kept as it was asked.
    QTest::newRow("arial asked, Arial installed")
        << "arial" << QStringList{"Arial"} << QStringList{"arial"} + sans;
    QTest::newRow("Chemical_set missing") << "Chemical_set" << QStringList{} << QStringList{"DejaVu Sans"};
    QTest::newRow("Chemical_set installed") << "Chemical_set" << QStringList{"Chemical_set"}
                                            << QStringList{"Chemical_set", "DejaVu Sans"};
    QTest::newRow("no stand-ins, missing") << "Courier" << QStringList{} << QStringList{"Courier"};
    QTest::newRow("no stand-ins, installed")
        << "Courier" << QStringList{"Courier"} << QStringList{"Courier"};
}

void FontsTest::fontFamilies()
{
    QFETCH(QString, family);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expected);

    // The installed list is passed in, so the rows do not depend on the fonts of the machine that
    // runs them.
    QCOMPARE(FontFamilies(family, installed), expected);
}

void FontsTest::oldNameDrawsAsPixelFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    QTest::newRow("MS Sans Serif") << kSansSerif << false;
    QTest::newRow("MS Sans Serif bold") << kSansSerif << true;
    QTest::newRow("Arial bold") << kArial << true;
    QTest::newRow("Chemical_set") << kSymbolFont << false;
}

// Asked for by its old name once the substitutes are in, a font is drawn
// with the face PixelFont gets.
void FontsTest::oldNameDrawsAsPixelFont()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);

    // InstallFontSubstitutes runs before the font is built by its old name, so QFontInfo, which
    // reports the face actually matched, sees the substitutes.
    InstallFontSubstitutes();
    QFont byName(family);
    byName.setPixelSize(13);
    byName.setBold(bold);
    const QFontInfo expected(byName);
    const QFontInfo drawn(PixelFont(family, 13, bold));
    // The face must match PixelFont's in family and style, at the 13 px asked for.
    QCOMPARE(drawn.family(), expected.family());
    QCOMPARE(drawn.styleName(), expected.styleName());
    QCOMPARE(drawn.pixelSize(), 13);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
